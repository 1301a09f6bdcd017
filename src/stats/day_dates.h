#pragma once

#include <map>
#include <string>
#include <string_view>

#include "records/comp_day_table.h"

namespace kelvaro {

// The displayed date of each competition day, looked up once per day
// number for the time of one walk over the games table. The table's own
// cache holds only the last 21 days, too few for a league's hundreds.
class DayDates {
 public:
  explicit DayDates(CompDayTable& days) : days_(days) {}

  const std::string& DateOf(std::string_view dayNumber);

 private:
  CompDayTable& days_;
  std::map<std::string, std::string, std::less<>> dates_;
};

}  // namespace kelvaro
