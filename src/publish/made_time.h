#pragma once

#include <string>

namespace kelvaro {

// The time of day of the local clock, HH:MM: with today's date (TodayText)
// it says when a website was made.
std::string ClockTime();

}  // namespace kelvaro
