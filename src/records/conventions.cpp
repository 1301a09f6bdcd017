/*
 * Converts numbers and dates between their stored, displayed and typed forms and compares them.
 * Displayed dates are DD.MM.YYYY and stored ones YYYYMMDD; the conversions work by character
 * position and do not check the calendar, which is left to IsCalendarDate and IsStoredDate. Both
 * ways of formatting a real number produce plain decimal digits first and leave rounding, sign and
 * padding to RoundedText. Nothing is kept between calls, but some results depend on today's date.
 */
#include "records/conventions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

#include "storage/today.h"

namespace kelvaro {
namespace {

// The `count` characters from position `from` on, counted from 1 (so that
// Chars(date, 4, 2) is the month of "DD.MM.YYYY"), as far as the text has
// them.
std::string_view Chars(std::string_view text, std::size_t from, std::size_t count) {
  // `from` must be at least 1. A start beyond the end gives an empty text, and substr shortens a
  // count that reaches too far.
  if (from > text.size()) return {};
  return text.substr(from - 1, count);
}

// The parts are views into the text that was split, which must outlive them.
struct DateParts {
  std::string_view day, month, year;
};

// Each part is the text before the next dot; the year is the rest.
DateParts SplitDate(std::string_view text) {
  // Parts without a dot before them stay empty: "12.5" gives day "12", month "5" and no year.
  DateParts parts;
  std::size_t dot = text.find('.');
  parts.day = text.substr(0, dot);
  if (dot == std::string_view::npos) return parts;
  text.remove_prefix(dot + 1);
  dot = text.find('.');
  parts.month = text.substr(0, dot);
  if (dot == std::string_view::npos) return parts;
  parts.year = text.substr(dot + 1);
  return parts;
}

std::string DisplayedDate(const CalendarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day, date.month, date.year);
  return text;
}

}  // namespace

std::string TwoDigits(int n) {
  std::string text = std::to_string(n);
  return text.size() < 2 ? "0" + text : text;
}

// A number is two digits each of year and month and a four-digit counter. In May 2024 "24050017"
// is followed by "24050018"; in June the count starts again with "24060001".
std::string NextNumber(std::string_view lastNumber) {
  const CalendarDate today = Today();
  const std::string month = TwoDigits(today.month);
  int counter = 1;
  // A counter that is not all digits reads as 0, so the count then starts at 1 as well.
  if (!lastNumber.empty() && Chars(lastNumber, 3, 2) == month) counter = TextToInt(Chars(lastNumber, 5, 4)) + 1;
  if (counter > 9999)
    throw RecordNumberError("All 9999 numbers of this month are used; no new number can be given before next month.");
  char number[16];
  std::snprintf(number, sizeof number, "%s%s%04d", TwoDigits(today.year % 100).c_str(), month.c_str(), counter);
  return number;
}

std::int16_t TextToInt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i == text.size()) return 0;
  // Digits only: a sign is another character, so "-5" is no score.
  long value = 0;
  for (; i < text.size(); ++i) {
    // Any other character makes the whole text 0, even a blank after the digits: "12 " gives 0.
    if (text[i] < '0' || text[i] > '9') return 0;
    // Stops growing above 32767, so value is at most 327679 and cannot overflow however long the
    // text is; the remaining characters are still checked.
    if (value <= std::numeric_limits<std::int16_t>::max()) value = value * 10 + (text[i] - '0');
  }
  // Out-of-range values saturate instead of wrapping around.
  return static_cast<std::int16_t>(std::min<long>(value, std::numeric_limits<std::int16_t>::max()));
}

// Tells a real "0" from blank or invalid text, which TextToInt also turns into 0.
bool IsDigitText(std::string_view text) {
  const std::size_t start = std::min(text.find_first_not_of(' '), text.size());
  return start < text.size() && std::all_of(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(),
                                            [](char c) { return c >= '0' && c <= '9'; });
}

std::string GroupedNumber(std::int32_t n) {
  const std::string digits = std::to_string(n);
  // Negative numbers and those of ten digits stay ungrouped.
  if (n < 0 || digits.size() < 4 || digits.size() > 9) return digits;
  std::string text;
  // The first group takes what is left over from groups of three: 1234567 has a head of one digit
  // and becomes "1.234.567".
  const std::size_t head = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
  text = digits.substr(0, head);
  for (std::size_t i = head; i < digits.size(); i += 3) text += "." + digits.substr(i, 3);
  return text;
}

namespace {

// The text of a magnitude given by `digits`, its integer digits followed by
// exactly `decimals` decimals, one unit of the last decimal added when what
// was cut off after it is at least one half (rounding half away from
// zero); the sign only when something other than zero is left.
std::string RoundedText(bool negative, std::string digits, int decimals, bool roundUp, int width) {
  // The carry runs left through the nines. With two decimals "999" becomes "000", gets a 1 in
  // front and ends as "10.00".
  if (roundUp) {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(digits.begin(), '1');
    } else {
      ++digits[i - 1];
    }
  }
  const std::size_t fraction = static_cast<std::size_t>(decimals);
  // Keeps at least one digit before the point: "5" with two decimals becomes "005" and then
  // "0.05".
  if (digits.size() <= fraction) digits.insert(0, fraction + 1 - digits.size(), '0');
  std::string text = digits.substr(0, digits.size() - fraction);
  if (fraction > 0) text += "." + digits.substr(digits.size() - fraction);
  // Tested after rounding, so -0.04 with one decimal gives "0.0" without a sign.
  if (negative && digits.find_first_not_of('0') != std::string::npos) text.insert(0, 1, '-');
  // The width is a minimum; a longer text is not cut.
  if (text.size() < static_cast<std::size_t>(std::max(width, 0))) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

// Negates in unsigned arithmetic, because the magnitude of the smallest 64-bit value does not fit
// into the signed type.
std::uint64_t Magnitude(std::int64_t n) { return n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n); }

}  // namespace

Quotient::operator double() const {
  return denominator == 0 ? 0.0 : static_cast<double>(numerator) / static_cast<double>(denominator);
}

// Rounds the decimal a person would write, not the binary value behind it. 2.675 is stored
// slightly below that, and printf would give "2.67" for two decimals; here the digits "267" with a
// following 5 give "2.68".
std::string FormatReal(double r, int width, int decimals) {
  decimals = std::max(decimals, 0);
  // The shortest decimal that reads back as r: the value a person reads.
  char shortest[512];
  const auto [end, error] = std::to_chars(shortest, shortest + sizeof shortest, std::fabs(r), std::chars_format::fixed);
  // Infinities and NaN have no digits to round and are left to snprintf.
  if (!std::isfinite(r) || error != std::errc()) {
    char text[512];
    std::snprintf(text, sizeof text, "%*.*f", width, decimals, r);
    return text;
  }
  const std::string_view written(shortest, static_cast<std::size_t>(end - shortest));
  const std::size_t point = std::min(written.find('.'), written.size());
  const std::string_view fraction = written.substr(std::min(point + 1, written.size()));
  const std::size_t kept = std::min(fraction.size(), static_cast<std::size_t>(decimals));
  std::string digits(written.substr(0, point));
  digits += fraction.substr(0, kept);
  digits.append(static_cast<std::size_t>(decimals) - kept, '0');
  // The first dropped digit alone decides, since 5 or more there means at least one half.
  const bool roundUp = fraction.size() > kept && fraction[kept] >= '5';
  return RoundedText(std::signbit(r), std::move(digits), decimals, roundUp, width);
}

// Divides in integers, so no binary fraction can shift a half. 1/8 with two decimals gives the
// digits 0, 1, 2 and a rest of 4; that is half of 8, so the result is "0.13".
std::string FormatReal(Quotient q, int width, int decimals) {
  decimals = std::max(decimals, 0);
  if (q.denominator == 0) return FormatReal(0.0, width, decimals);
  const std::uint64_t a = Magnitude(q.numerator), b = Magnitude(q.denominator);
  std::string digits = std::to_string(a / b);
  // Long division; rest < b <= 2^63, so rest + rest never overflows.
  std::uint64_t rest = a % b;
  for (int i = 0; i < decimals; ++i) {
    std::uint64_t tenfold = 0;
    char digit = '0';
    // Multiplies the rest by ten through repeated addition, because rest * 10 could exceed 64
    // bits. Taking b off whenever it is reached counts the digit and keeps tenfold below b.
    for (int k = 0; k < 10; ++k) {
      tenfold += rest;
      if (tenfold >= b) {
        tenfold -= b;
        ++digit;
      }
    }
    digits += digit;
    rest = tenfold;
  }
  const bool negative = (q.numerator < 0) != (q.denominator < 0);
  return RoundedText(negative, std::move(digits), decimals, rest >= b - rest, width);
}

std::string RealText(double r, int decimals) { return FormatReal(r, 0, decimals); }
std::string RealText(Quotient q, int decimals) { return FormatReal(q, 0, decimals); }

std::string PercentText(double r, int decimals) { return RealText(r, decimals) + " %"; }
std::string PercentText(Quotient q, int decimals) { return RealText(q, decimals) + " %"; }

std::string PadRight(std::string_view text, std::size_t length) {
  std::string result(text);
  if (result.size() < length) result.append(length - result.size(), ' ');
  return result;
}

bool TextMatches(std::string_view text, std::string_view filter) { return filter.empty() || text == filter; }

// Empty limits are also filled in for the caller, as "0" and "300". Both limits are inclusive, and
// a value that is not all digits counts as 0.
bool ScoreInRange(std::string& minText, std::string& maxText, std::string_view valueText) {
  if (minText.empty()) minText = "0";
  if (maxText.empty()) maxText = "300";
  const int value = TextToInt(valueText);
  return TextToInt(minText) <= value && value <= TextToInt(maxText);
}

// "05.03.2024" becomes "20240305". The positions are fixed, so day and month need their leading
// zeros; an empty date stays empty.
std::string DateToStored(std::string_view displayed) {
  std::string stored;
  stored += Chars(displayed, 7, 4);
  stored += Chars(displayed, 4, 2);
  stored += Chars(displayed, 1, 2);
  return stored;
}

std::string StoredToDate(std::string_view stored) {
  // Other dBase tools (GDAL) write an empty date as zeros, which every
  // reader takes for no date.
  const bool zeros = std::all_of(stored.begin(), stored.end(), [](char c) { return c == '0' || c == ' '; });
  if (stored.size() != 8 || zeros) return {};
  std::string displayed;
  displayed += stored.substr(6, 2);
  displayed += '.';
  displayed += stored.substr(4, 2);
  displayed += '.';
  displayed += stored.substr(0, 4);
  return displayed;
}

std::string TodayText() { return DisplayedDate(Today()); }

// Only the year changes, so "29.02.2024" gives "29.02.2023". CompareDates still orders that text
// between 28.02. and 01.03.
std::string YearBefore(std::string_view displayed) {
  return std::string(Chars(displayed, 1, 6)) + std::to_string(TextToInt(Chars(displayed, 7, 4)) - 1);
}

// Places the year in the hundred years from 79 before the current one to 20 after it. In 2024 the
// earliest is 1945, so 45 stays 1945, while 44 first gives 1944 and becomes 2044.
int ExpandTwoDigitYear(int twoDigits, int currentYear) {
  const int earliest = currentYear - 79;
  const int year = earliest - earliest % 100 + twoDigits;
  return year < earliest ? year + 100 : year;
}

bool IsCalendarDate(int year, int month, int day) {
  // The month has to be checked before it is used as an index below.
  if (year < 1 || month < 1 || month > 12 || day < 1) return false;
  static constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= kDaysInMonth[month - 1] + (month == 2 && leap ? 1 : 0);
}

bool IsStoredDate(std::string_view stored) {
  // The digit test comes first because the lambda below converts characters without checking them.
  if (stored.size() != 8 || !std::all_of(stored.begin(), stored.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  auto number = [&](std::size_t at, std::size_t length) {
    int value = 0;
    for (std::size_t i = at; i < at + length; ++i) value = value * 10 + (stored[i] - '0');
    return value;
  };
  return IsCalendarDate(number(0, 4), number(4, 2), number(6, 2));
}

// The stored form has the year first, so comparing the texts compares the dates; an empty date
// comes before all others.
int CompareDates(std::string_view a, std::string_view b) {
  const int order = DateToStored(a).compare(DateToStored(b));
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// Each part must match or be "*". In 2024 the pattern "5.3.24" is read as 05, 03 and 2024. A part
// left out is not a wildcard: "5" alone matches no full date, whereas "5.*.*" matches the fifth of
// every month.
bool DateMatches(std::string_view date, std::string_view pattern) {
  if (pattern.empty()) return true;
  const DateParts value = SplitDate(date);
  const DateParts wanted = SplitDate(pattern);
  auto twoDigits = [](std::string_view part) {
    std::string text(part);
    if (text != "*" && text.size() == 1) text = "0" + text;
    return text;
  };
  std::string year(wanted.year);
  if (year.size() == 2 && year.find_first_not_of("0123456789") == std::string::npos)
    year = std::to_string(ExpandTwoDigitYear(TextToInt(year), Today().year));
  auto matches = [](const std::string& want, std::string_view have) { return want == "*" || want == have; };
  return matches(twoDigits(wanted.day), value.day) && matches(twoDigits(wanted.month), value.month) &&
         matches(year, value.year);
}

}  // namespace kelvaro
