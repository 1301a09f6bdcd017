#pragma once

namespace kelvaro {

// A day of the calendar, as the system uses it: for the header date of the
// table files, new record numbers and the displayed "today".
struct CalendarDate {
  int year = 0;   // four digits
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31
};

// Today's date: the local system date, unless the environment variable
// KELVARO_TODAY holds a date as YYYYMMDD, which then stands for today so that
// tests and printed examples are reproducible.
CalendarDate Today();

}  // namespace kelvaro
