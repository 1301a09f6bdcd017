/*
 * Pins down the shared rules for record numbers, number and date texts, rounding and pattern
 * matching, mostly as tables of input and expected result. Each case carries its input into the
 * failure message, or the compared values show it. Functions that depend on the current date run
 * under a fixed today, without which their expected values would change with the calendar.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "records/conventions.h"
#include "temp_dir.h"

namespace kelvaro {
namespace {

using testing::FixedToday;

TEST(Conventions, NextNumber) {
  FixedToday today("19940315");
  const struct {
    const char* last;
    // Only a last number from the month of today is counted on. An empty one, an earlier month or
    // the same month of another year starts again at 0001.
    const char* next;
  } cases[] = {{"", "94030001"}, {"94030017", "94030018"}, {"94020017", "94030001"}, {"93030017", "94030018"},
               {"94039998", "94039999"}};
  for (const auto& c : cases) EXPECT_EQ(NextNumber(c.last), c.next) << c.last;
  EXPECT_THROW(NextNumber("94039999"), RecordNumberError) << "a ninth digit would not fit the field";
}

TEST(Conventions, NumbersAndTexts) {
  EXPECT_EQ(TwoDigits(7), "07");
  EXPECT_EQ(TwoDigits(0), "00");
  EXPECT_EQ(TwoDigits(12), "12");
  // Two digits are a minimum: longer numbers are not cut.
  EXPECT_EQ(TwoDigits(100), "100");
  EXPECT_EQ(TwoDigits(1994), "1994");

  // Leading blanks are accepted, but a trailing blank, a sign or a letter makes the whole text 0,
  // so 0 can mean either zero or unreadable. Values above 32767 are held at 32767, and a leading
  // zero does not make the number octal.
  const struct {
    const char* text;
    int value;
  } ints[] = {{"12 ", 0}, {" 12", 12}, {"", 0}, {"   ", 0}, {"300", 300}, {"-5", 0}, {"+9", 0},
                {" +9", 0}, {"1a", 0}, {"99999", 32767}, {"32767", 32767}, {"32768", 32767}, {"070", 70}};
  for (const auto& c : ints) EXPECT_EQ(TextToInt(c.text), c.value) << '"' << c.text << '"';

  // Grouping stops after nine digits; a ten-digit number comes back without points.
  const struct {
    int n;
    const char* text;
  } grouped[] = {{0, "0"},           {999, "999"},           {1000, "1.000"},        {1234, "1.234"},
                 {123456, "123.456"}, {1234567, "1.234.567"}, {999999999, "999.999.999"}, {1234567890, "1234567890"}};
  for (const auto& c : grouped) EXPECT_EQ(GroupedNumber(c.n), c.text);

  EXPECT_EQ(FormatReal(158.4, 7, 2), " 158.40");
  EXPECT_EQ(FormatReal(3.0, 0, 0), "3");
  EXPECT_EQ(RealText(0, 2), "0.00");
  EXPECT_EQ(PercentText(35.7142857, 2), "35.71 %");
  EXPECT_EQ(PadRight("ab", 4), "ab  ");
  EXPECT_EQ(PadRight("abcdef", 4), "abcdef");
  // An empty pattern matches any text. Otherwise the whole text must be equal, including case.
  EXPECT_TRUE(TextMatches("x", ""));
  EXPECT_TRUE(TextMatches("x", "x"));
  EXPECT_FALSE(TextMatches("x", "X"));
  EXPECT_FALSE(TextMatches("xy", "x"));
}

// Halves round away from zero, as a person rounding by hand does; a real
// is taken as the shortest decimal that reads back as it.
TEST(Conventions, FormatRealRoundsHalvesAwayFromZero) {
  // 1201 / 8 is exactly 150.125 and rounds up to 150.13, where rounding to even would give 150.12.
  // The double nearest to 2.675 lies just below it, but its shortest decimal is 2.675, hence 2.68.
  // A negative value that rounds to zero loses its sign, and a width that is too small does not
  // cut the number.
  const struct {
    double r;
    int width, decimals;
    const char* text;
  } cases[] = {
      {1201.0 / 8, 0, 2, "150.13"},  {1901.0 / 8, 5, 2, "237.63"}, {1001.0 / 40, 7, 2, "  25.03"},
      {2.675, 0, 2, "2.68"},         {0.5, 0, 0, "1"},             {2.5, 0, 0, "3"},
      {-2.5, 0, 0, "-3"},            {12.25, 0, 1, "12.3"},        {9.995, 6, 2, " 10.00"},
      {999.5, 0, 0, "1000"},         {150.124, 0, 2, "150.12"},    {0.1 + 0.2, 0, 2, "0.30"},
      {-0.004, 0, 2, "0.00"},        {-0.005, 0, 2, "-0.01"},      {-0.0, 0, 1, "0.0"},
      {1e20, 0, 0, "100000000000000000000"}, {1e-10, 0, 3, "0.000"}, {7.0, 0, 3, "7.000"},
      {158.4, 7, 2, " 158.40"},      {35.7142857, 0, 2, "35.71"},  {123.0, 2, 0, "123"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatReal(c.r, c.width, c.decimals), c.text) << c.r << " with " << c.decimals << " decimals";
  }
}

// A quotient of counts is rounded on its exact value.
TEST(Conventions, FormatRealOfAQuotientRoundsItsExactValue) {
  // The sign may stand in either part, and a zero denominator counts as 0. INT64_MIN is included
  // because its positive counterpart does not fit into int64_t. 99995 / 1000 is the half 99.995
  // and carries through to 100.00, while 99994 / 1000 stays at 99.99.
  const struct {
    Quotient q;
    int width, decimals;
    const char* text;
  } cases[] = {
      {{1201, 8}, 0, 2, "150.13"},     {{1901, 8}, 5, 2, "237.63"},  {{1001, 40}, 0, 2, "25.03"},
      {{1225, 100}, 0, 1, "12.3"},     {{-1225, 100}, 0, 1, "-12.3"}, {{1225, -100}, 0, 1, "-12.3"},
      {{-4, 100}, 0, 1, "0.0"},        {{-5, 100}, 0, 1, "-0.1"},    {{2, 3}, 0, 2, "0.67"},
      {{1, 3}, 6, 2, "  0.33"},        {{5, 2}, 0, 0, "3"},          {{1999, 2}, 0, 0, "1000"},
      {{1, 8}, 0, 5, "0.12500"},       {{7, 0}, 5, 2, " 0.00"},      {{0, 5}, 0, 2, "0.00"},
      {{100, 1}, 0, 2, "100.00"},      {{INT64_MIN, 1}, 0, 0, "-9223372036854775808"},
      {{1, INT64_MIN}, 0, 2, "0.00"},  {{INT64_MAX, INT64_MAX - 1}, 0, 3, "1.000"},
      {{99995, 1000}, 0, 2, "100.00"}, {{99994, 1000}, 0, 2, "99.99"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatReal(c.q, c.width, c.decimals), c.text) << c.q.numerator << "/" << c.q.denominator;
  }
  EXPECT_EQ(RealText(Quotient{1001, 40}, 2), "25.03");
  EXPECT_EQ(PercentText(Quotient{100, 8}, 2), "12.50 %");
  // The extra parentheses keep the comma inside the braces from splitting the macro argument.
  EXPECT_DOUBLE_EQ((Quotient{1001, 40}), 25.025);
  EXPECT_DOUBLE_EQ((Quotient{3, 0}), 0.0);
}

TEST(Conventions, ScoreInRangeFillsEmptyBounds) {
  std::string min, max;
  // The bounds are passed by reference and empty ones are filled in, 0 and 300. The caller's
  // strings are changed by the call, so max has to be emptied again below.
  EXPECT_TRUE(ScoreInRange(min, max, "300"));
  EXPECT_EQ(min, "0");
  EXPECT_EQ(max, "300");
  min = "200";
  max = "";
  EXPECT_FALSE(ScoreInRange(min, max, "199"));
  EXPECT_TRUE(ScoreInRange(min, max, "200"));
  EXPECT_FALSE(ScoreInRange(min, max, "x"));
}

TEST(Conventions, Dates) {
  EXPECT_EQ(DateToStored("05.03.1994"), "19940305");
  EXPECT_EQ(DateToStored(""), "");
  EXPECT_EQ(StoredToDate("19940305"), "05.03.1994");
  EXPECT_EQ(StoredToDate(""), "");
  // Text of the wrong length and dates made only of zeros and blanks count as empty. Other dates
  // are rearranged without asking whether the day exists.
  EXPECT_EQ(StoredToDate("1994"), "");
  EXPECT_EQ(StoredToDate("00000000"), "") << "the empty date as GDAL writes it";
  EXPECT_EQ(StoredToDate("0000 000"), "");
  EXPECT_EQ(StoredToDate("19800231"), "31.02.1980") << "an impossible date is read as it is";
  EXPECT_EQ(StoredToDate("00001231"), "31.12.0000");
  // Only the year is changed, even where that gives a day the calendar does not have.
  EXPECT_EQ(YearBefore("29.02.1996"), "29.02.1995");
  // As plain text 31.12.1993 would sort after 01.01.1994; the year has to be compared first.
  EXPECT_EQ(CompareDates("31.12.1993", "01.01.1994"), -1);
  EXPECT_EQ(CompareDates("01.01.1994", "01.01.1994"), 0);
  EXPECT_EQ(CompareDates("02.01.1994", "01.01.1994"), 1);
  FixedToday today("20261222");
  EXPECT_EQ(TodayText(), "22.12.2026");
}

TEST(Conventions, TwoDigitYearsFallInTheHundredYearsAroundToday) {
  const struct {
    int digits, currentYear, year;
  } cases[] = {{95, 1994, 1995}, {5, 1994, 2005}, {14, 1994, 2014}, {15, 1994, 1915}, {60, 2026, 1960},
               {26, 2026, 2026}, {46, 2026, 2046}, {47, 2026, 1947}, {0, 2026, 2000}, {99, 2026, 1999}};
  for (const auto& c : cases) EXPECT_EQ(ExpandTwoDigitYear(c.digits, c.currentYear), c.year) << c.digits << " in " << c.currentYear;
}

TEST(Conventions, CalendarDatesFollowTheGregorianRule) {
  const struct {
    const char* stored;
    bool exists;
  } cases[] = {
      {"20240229", true},  {"20230229", false}, {"19000229", false}, {"20000229", true},  {"19800231", false},
      {"19959999", false}, {"19800131", true},  {"19800430", true},  {"19800431", false}, {"19801231", true},
      {"19800100", false}, {"19801301", false}, {"19800001", false}, {"00000101", false}, {"1980013", false},
      {"1980O131", false}, {"", false},         {"198001311", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsStoredDate(c.stored), c.exists) << c.stored;
}

TEST(Conventions, DateMatches) {
  // Two-digit years in a pattern are expanded around today: in 1995 the window is 1916 to 2015, so
  // 94 means 1994 and 05 means 2005. A four-digit year is taken as written.
  FixedToday today("19950101");
  const struct {
    const char* date;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"05.03.1994", "5.3.94", true},   {"05.03.1994", "*.*.*", true},    {"05.03.1994", "", true},
      {"05.03.1994", "5.3.2094", false}, {"01.07.1993", "1.*.93", true},   {"02.07.1993", "1.*.93", false},
      {"24.12.2001", "*.12.*", true},    {"12.03.1995", "12.3.95", true},  {"12.03.1995", "12.03.1995", true},
      {"12.03.1995", "12.3", false},     {"", "*.*.*", true},          {"12.03.2005", "12.3.05", true},
  };
  // Leading zeros do not matter and * accepts any value in its place, even in an empty date. A
  // pattern with only day and month does not match.
  for (const auto& c : cases) EXPECT_EQ(DateMatches(c.date, c.pattern), c.matches) << c.date << " ~ " << c.pattern;
}

}  // namespace
}  // namespace kelvaro
