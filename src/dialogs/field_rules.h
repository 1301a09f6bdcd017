#pragma once

#include <string>
#include <string_view>

namespace kelvaro {

// The rules of the checked edit fields, apart from their widgets.

// The length of a displayed date, DD.MM.YYYY.
inline constexpr std::size_t kDisplayedDateLength = 10;

// A typed date rewritten into the displayed form, and whether it is acceptable.
struct DateRewrite {
  std::string text;
  bool valid = false;
};

// Day and month are the parts before the first and the second dot: each an
// integer (leading blanks, an optional sign, decimal digits or "$" and
// hexadecimal digits), written as its unsigned 16-bit value with at least
// two digits; a part that is not an integer makes the date invalid and is
// written as 00. The rest is the year: empty gives currentYear, two
// characters the year of ExpandTwoDigitYear, four characters their value; a year part
// of any other length, or one that is not an integer, makes the date invalid
// and stays as typed. No calendar check. A date whose result does not have
// the ten characters of the displayed form is refused too, since it could
// not be stored as YYYYMMDD.
DateRewrite RewriteDate(std::string_view typed, int currentYear);

// A real number of at least 0: decimal notation with an optional sign,
// decimal point and exponent, leading blanks allowed, nothing after it.
// Only the first 38 characters are looked at.
bool IsNonNegativeNumber(std::string_view text);

}  // namespace kelvaro
