/*
 * Looks each date up once; the returned reference stays valid because map entries do not move.
 */
#include "stats/day_dates.h"

namespace kelvaro {

const std::string& DayDates::DateOf(std::string_view dayNumber) {
  auto it = dates_.find(dayNumber);
  if (it == dates_.end()) it = dates_.emplace(std::string(dayNumber), days_.CompDayDate(dayNumber)).first;
  return it->second;
}

}  // namespace kelvaro
