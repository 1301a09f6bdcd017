#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelvaro {

// The small conventions every part of the system shares: record numbers,
// the stored and displayed forms of dates, and how numbers are written out.

// The three table files, relative to the working directory.
inline constexpr const char* kPlayerFileName = "DATEN\\PLAYER.DBF";
inline constexpr const char* kCompDayFileName = "DATEN\\COMPDAY.DBF";
inline constexpr const char* kGamesFileName = "DATEN\\GAMES.DBF";
inline constexpr const char* kProductText = "Kelvaro 1.1";

// Record numbers are 8 characters: two digits of the year, two of the month
// and a four-digit counter ("94030017"), compared as texts.
inline constexpr std::size_t kNumberLength = 8;

// NextNumber refuses to make a number once the month's 9999 are used.
class RecordNumberError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// n in decimal, with a leading 0 when shorter than two characters.
std::string TwoDigits(int n);
// The number for a new record after the last record's number (empty when
// the table has no records), from today's month.
std::string NextNumber(std::string_view lastNumber);
// Decimal value of the digits after leading blanks, held to 32767; an empty
// text or one with any other character (a sign, a trailing blank) gives 0.
std::int16_t TextToInt(std::string_view text);
// Leading blanks, then one or more digits and nothing else: what the numeric
// fields hold (" 70" as other tools align it, "070").
bool IsDigitText(std::string_view text);
// 1234567 -> "1.234.567" (for 4 to 9 digits).
std::string GroupedNumber(std::int32_t n);
// The exact quotient of two whole numbers, as averages and rates of counts
// are: written out, it is rounded on its true value rather than on its
// nearest double (1001/40 is 25.025, which no double is). Wherever a real
// is wanted it is its nearest double. A quotient over 0 is 0.
struct Quotient {
  std::int64_t numerator = 0;
  std::int64_t denominator = 1;

  operator double() const;  // NOLINT(google-explicit-constructor): a quotient is a real
};

// r with exactly `decimals` decimals, rounded half away from zero (150.125
// gives 150.13, 2.675 gives 2.68: r is taken as the shortest decimal that
// reads back as it), padded on the left to `width`. Nothing rounded to
// zero keeps a minus sign.
std::string FormatReal(double r, int width, int decimals);
std::string FormatReal(Quotient q, int width, int decimals);
std::string RealText(double r, int decimals);
std::string RealText(Quotient q, int decimals);
// RealText followed by " %".
std::string PercentText(double r, int decimals);
std::string PercentText(Quotient q, int decimals);
std::string PadRight(std::string_view text, std::size_t length);
// An empty filter matches everything, any other only the same text.
bool TextMatches(std::string_view text, std::string_view filter);
// Empty bounds become "0" and "300" (in the caller's texts); then
// min <= value <= max.
bool ScoreInRange(std::string& minText, std::string& maxText, std::string_view valueText);

// Dates: stored "YYYYMMDD", displayed "DD.MM.YYYY".
std::string DateToStored(std::string_view displayed);
// Empty for an empty date: any text but eight characters, or one of zeros
// and blanks only ("00000000", the empty date of some dBase writers).
std::string StoredToDate(std::string_view stored);
std::string TodayText();
std::string YearBefore(std::string_view displayed);
// A year typed with two digits: the one of the hundred years from 79 before
// to 20 after the current year that ends in them (in 2026: 47 is 1947, 26 is
// 2026, 46 is 2046).
int ExpandTwoDigitYear(int twoDigits, int currentYear);
// A day of the Gregorian calendar: month 1-12 and a day of that month
// (29 February in years divisible by 4, except centuries not divisible by 400).
bool IsCalendarDate(int year, int month, int day);
// Eight digits "YYYYMMDD" naming a calendar date.
bool IsStoredDate(std::string_view stored);
// -1, 0 or 1 as displayed date a is earlier than, equal to or later than b.
int CompareDates(std::string_view a, std::string_view b);
// A pattern "D.M.Y" whose parts may be "*"; day and month of one or two
// digits, the year of two (ExpandTwoDigitYear) or four.
bool DateMatches(std::string_view date, std::string_view pattern);

}  // namespace kelvaro
