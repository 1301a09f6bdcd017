#include "dialogs/field_rules.h"

#include "records/conventions.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace kelvaro {
namespace {

constexpr std::size_t kNumberLookedAt = 38;
// The largest magnitude a day or month part may have: it must fit the
// 16 bits in which it is written out.
constexpr long kLargestPart = 0xFFFF;

int DigitValue(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < base ? value : -1;
}

// The integer of a date part: leading blanks, an optional sign, then
// decimal digits or "$" and hexadecimal digits, and nothing else.
std::optional<long> PartValue(std::string_view part) {
  std::size_t i = 0;
  while (i < part.size() && part[i] == ' ') ++i;
  bool negative = false;
  if (i < part.size() && (part[i] == '+' || part[i] == '-')) negative = part[i++] == '-';
  int base = 10;
  if (i < part.size() && part[i] == '$') {
    base = 16;
    ++i;
  }
  if (i == part.size()) return std::nullopt;
  long value = 0;
  for (; i < part.size(); ++i) {
    const int digit = DigitValue(part[i], base);
    if (digit < 0) return std::nullopt;
    value = value * base + digit;
    if (value > kLargestPart) return std::nullopt;
  }
  return negative ? -value : value;
}

// Takes the part before the first dot off the text; without a dot the
// part is empty and the text stays.
std::string_view TakePart(std::string_view& text) {
  const std::size_t dot = text.find('.');
  if (dot == std::string_view::npos) return {};
  const std::string_view part = text.substr(0, dot);
  text.remove_prefix(dot + 1);
  return part;
}

// Whether the day lies after today.
bool Later(int year, int month, int day, const CalendarDate& today) {
  if (year != today.year) return year > today.year;
  if (month != today.month) return month > today.month;
  return day > today.day;
}

// The latest year ending in the two digits whose day and month are not
// after today: on 24.12.2026, 24.12.26 is in 2026 and 25.12.26 in 1926.
int LatestYearNotAfter(int twoDigits, int month, int day, const CalendarDate& today) {
  int year = today.year - today.year % 100 + twoDigits;
  if (Later(year, month, day, today)) year -= 100;
  return year;
}

}  // namespace

DateRewrite RewriteDate(std::string_view typed, const CalendarDate& today, DateKind kind) {
  if (typed.find_first_not_of(' ') == std::string_view::npos) {
    return {std::string(), kind == DateKind::kBirth ? std::string() : "The date is missing."};
  }
  bool wellFormed = true;
  std::string text;
  std::string_view rest = typed;
  std::optional<long> dayAndMonth[2];
  for (std::optional<long>& value : dayAndMonth) {
    value = PartValue(TakePart(rest));
    if (!value) wellFormed = false;
    const auto written = static_cast<std::uint16_t>(value.value_or(0));
    if (written < 10) text += '0';
    text += std::to_string(written) + '.';
  }
  const int day = static_cast<int>(dayAndMonth[0].value_or(0));
  const int month = static_cast<int>(dayAndMonth[1].value_or(0));
  std::optional<long> year;
  if (rest.empty()) {
    year = today.year;
  } else if (rest.size() == 2) {
    if ((year = PartValue(rest)) && *year >= 0 && *year <= 99) {
      year = kind == DateKind::kBirth ? LatestYearNotAfter(static_cast<int>(*year), month, day, today)
                                      : ExpandTwoDigitYear(static_cast<int>(*year), today.year);
    }
  } else if (rest.size() == 4) {
    year = PartValue(rest);
  }
  if (year) {
    text += std::to_string(*year);
  } else {
    wellFormed = false;
    text += rest;
  }
  if (!wellFormed || text.size() != kDisplayedDateLength) {
    return {text, std::string(typed) + " is not a date of the form DD.MM.YYYY."};
  }
  if (!IsCalendarDate(static_cast<int>(*year), month, day)) return {text, "The date " + text + " does not exist."};
  if (kind == DateKind::kBirth && Later(static_cast<int>(*year), month, day, today)) {
    return {text, "The date of birth " + text + " is after today."};
  }
  return {text, std::string()};
}

bool IsNonNegativeNumber(std::string_view text) {
  text = text.substr(0, kNumberLookedAt);
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t numberStart = i;
  auto skipDigits = [&] {
    const std::size_t from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i - from;
  };
  std::size_t digits = skipDigits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    digits += skipDigits();
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (skipDigits() == 0) return false;
  }
  if (i != text.size()) return false;
  // The syntax is checked above; from_chars only gives the value (and does
  // not depend on the locale the program runs in).
  double value = 0;
  const char* first = text.data() + numberStart;
  const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  return (negative ? -value : value) >= 0.0;
}

}  // namespace kelvaro
