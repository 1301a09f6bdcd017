/*
 * Works out the current date anew on each call: the environment is tried first, and text there
 * that fails a check falls silently back to the system clock.
 */
#include "storage/today.h"

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string_view>

namespace kelvaro {
namespace {

std::optional<CalendarDate> DateFromEnvironment() {
  const char* text = std::getenv("KELVARO_TODAY");
  if (text == nullptr) return std::nullopt;
  const std::string_view digits(text);
  if (digits.size() != 8) return std::nullopt;
  for (char c : digits) {
    // The cast is needed because isdigit is undefined for negative char values.
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
  }
  auto number = [&](std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) value = value * 10 + (digits[i] - '0');
    return value;
  };
  // "19950305" splits into 1995, 3 and 5.
  CalendarDate date{number(0, 4), number(4, 2), number(6, 2)};
  if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31) return std::nullopt;
  return date;
}

}  // namespace

CalendarDate Today() {
  if (auto date = DateFromEnvironment()) return *date;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0: 95 and 2 give 1995 and 3.
  return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace kelvaro
