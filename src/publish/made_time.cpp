/*
 * Formats the system's local time with leading zeros: five past nine in the morning gives 09:05.
 */
#include "publish/made_time.h"

#include <cstdio>
#include <ctime>

namespace kelvaro {

std::string ClockTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", local.tm_hour, local.tm_min);
  return text;
}

}  // namespace kelvaro
