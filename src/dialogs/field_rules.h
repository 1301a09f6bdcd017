#pragma once

#include <string>
#include <string_view>

#include "storage/today.h"

namespace kelvaro {

// The rules of the checked edit fields, apart from their widgets.

// The length of a displayed date, DD.MM.YYYY.
inline constexpr std::size_t kDisplayedDateLength = 10;

// The two kinds of date field: they differ in how a two-digit year is read
// and in what they accept.
enum class DateKind {
  // A competition day: needs a date; a two-digit year is the one of
  // ExpandTwoDigitYear.
  kCompetitionDay,
  // A date of birth: may stay empty; a two-digit year gives the latest such
  // date not after today, and a date after today is refused.
  kBirth,
};

// A typed date rewritten into the displayed form, and why it is refused
// (empty when it is acceptable).
struct DateRewrite {
  std::string text;
  std::string reason;

  bool valid() const { return reason.empty(); }
};

// Day and month are the parts before the first and the second dot: each an
// integer (leading blanks, an optional sign, decimal digits or "$" and
// hexadecimal digits), written as its unsigned 16-bit value with at least
// two digits; a part that is not an integer makes the date invalid and is
// written as 00. The rest is the year: empty gives today's year, two
// characters a year by the kind's rule, four characters their value; a year
// part of any other length, or one that is not an integer, makes the date
// invalid and stays as typed. A result that does not have the ten characters
// of the displayed form is refused, since it could not be stored as
// YYYYMMDD, and so is a day that the calendar does not have. A text of
// blanks only counts as empty and becomes the empty text.
DateRewrite RewriteDate(std::string_view typed, const CalendarDate& today, DateKind kind);

// A real number of at least 0: decimal notation with an optional sign,
// decimal point and exponent, leading blanks allowed, nothing after it.
// Only the first 38 characters are looked at.
bool IsNonNegativeNumber(std::string_view text);

}  // namespace kelvaro
