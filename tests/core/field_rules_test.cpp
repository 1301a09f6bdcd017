#include "dialogs/field_rules.h"

#include <gtest/gtest.h>

namespace kelvaro {
namespace {

constexpr CalendarDate k15March1994{1994, 3, 15};

struct DateCase {
  const char* typed;
  const char* rewritten;
  const char* reason;  // empty when accepted
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

void ExpectRewrite(const DateCase& c, const CalendarDate& today, DateKind kind) {
  const DateRewrite result = RewriteDate(c.typed, today, kind);
  EXPECT_EQ(result.text, c.rewritten) << "typed: " << c.typed;
  EXPECT_EQ(result.reason, c.reason) << "typed: " << c.typed;
  EXPECT_EQ(result.valid(), std::string_view(c.reason).empty());
}

class RewriteDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(RewriteDateTest, RewritesAndChecks) { ExpectRewrite(GetParam(), k15March1994, DateKind::kCompetitionDay); }

INSTANTIATE_TEST_SUITE_P(
    Dates, RewriteDateTest,
    ::testing::Values(
        // The displayed form and the short forms that lead to it.
        DateCase{"24.12.1994", "24.12.1994", ""}, DateCase{"1.2.95", "01.02.1995", ""},
        DateCase{"3.4.60", "03.04.1960", ""}, DateCase{"1.2.05", "01.02.2005", ""},
        // No year: the current one.
        DateCase{"1.2.", "01.02.1994", ""},
        // Blanks before a number, a sign, "$" and hexadecimal digits.
        DateCase{" 5. 6.95", "05.06.1995", ""}, DateCase{"+5.+6.95", "05.06.1995", ""},
        DateCase{"$1F.$c.95", "31.12.1995", ""}, DateCase{"1.2.$7CF", "01.02.1999", ""},
        // The calendar: month ends, the Gregorian leap years, day 0 and month 13.
        DateCase{"31.1.1995", "31.01.1995", ""}, DateCase{"31.4.1995", "31.04.1995", "The date 31.04.1995 does not exist."},
        DateCase{"30.4.1995", "30.04.1995", ""}, DateCase{"31.12.1995", "31.12.1995", ""},
        DateCase{"31.02.1980", "31.02.1980", "The date 31.02.1980 does not exist."},
        DateCase{"29.2.2024", "29.02.2024", ""}, DateCase{"29.2.2023", "29.02.2023", "The date 29.02.2023 does not exist."},
        DateCase{"29.2.1900", "29.02.1900", "The date 29.02.1900 does not exist."},
        DateCase{"29.2.2000", "29.02.2000", ""}, DateCase{"28.2.1900", "28.02.1900", ""},
        DateCase{"0.3.1995", "00.03.1995", "The date 00.03.1995 does not exist."},
        DateCase{"1.0.1995", "01.00.1995", "The date 01.00.1995 does not exist."},
        DateCase{"1.13.1995", "01.13.1995", "The date 01.13.1995 does not exist."},
        DateCase{"32.13.1995", "32.13.1995", "The date 32.13.1995 does not exist."},
        DateCase{"99.99.1995", "99.99.1995", "The date 99.99.1995 does not exist."},
        // A competition day needs its date.
        DateCase{"", "", "The date is missing."}, DateCase{"   ", "", "The date is missing."},
        // Not an integer: invalid, written as 00; the rest is still rewritten.
        DateCase{"x.2.95", "00.02.1995", "x.2.95 is not a date of the form DD.MM.YYYY."},
        DateCase{"5 .6.95", "00.06.1995", "5 .6.95 is not a date of the form DD.MM.YYYY."},
        DateCase{"$.1.95", "00.01.1995", "$.1.95 is not a date of the form DD.MM.YYYY."},
        DateCase{"-.1.95", "00.01.1995", "-.1.95 is not a date of the form DD.MM.YYYY."},
        DateCase{"1.$G.95", "01.00.1995", "1.$G.95 is not a date of the form DD.MM.YYYY."},
        // Fewer than two dots: the missing parts are empty, hence invalid.
        DateCase{"1.2", "01.00.2", "1.2 is not a date of the form DD.MM.YYYY."},
        // A year part of a length other than 0, 2 or 4, or not an integer,
        // stays as typed.
        DateCase{"7.7.7", "07.07.7", "7.7.7 is not a date of the form DD.MM.YYYY."},
        DateCase{"1.2.199", "01.02.199", "1.2.199 is not a date of the form DD.MM.YYYY."},
        DateCase{"1.2.ab", "01.02.ab", "1.2.ab is not a date of the form DD.MM.YYYY."},
        DateCase{"1.2.19x5", "01.02.19x5", "1.2.19x5 is not a date of the form DD.MM.YYYY."},
        // The unsigned 16-bit value of a negative part: rewritten, but not
        // a date that could be stored.
        DateCase{"-1.2.95", "65535.02.1995", "-1.2.95 is not a date of the form DD.MM.YYYY."},
        DateCase{"-$1.1.95", "65535.01.1995", "-$1.1.95 is not a date of the form DD.MM.YYYY."},
        // A part beyond 16 bits is no valid number.
        DateCase{"70000.1.95", "00.01.1995", "70000.1.95 is not a date of the form DD.MM.YYYY."},
        // A four-character year below 1000 has no YYYY form.
        DateCase{"1.2.0095", "01.02.95", "1.2.0095 is not a date of the form DD.MM.YYYY."}));

// A competition day's two-digit year: 79 years back to 20 ahead.
TEST(RewriteDate, TwoDigitYearsOfACompetitionDay) {
  const CalendarDate today{2026, 12, 24};
  EXPECT_EQ(RewriteDate("22.12.26", today, DateKind::kCompetitionDay).text, "22.12.2026");
  EXPECT_EQ(RewriteDate("3.4.60", today, DateKind::kCompetitionDay).text, "03.04.1960");
  EXPECT_EQ(RewriteDate("3.4.45", today, DateKind::kCompetitionDay).text, "03.04.2045");
  EXPECT_EQ(RewriteDate("1.2.", today, DateKind::kCompetitionDay).text, "01.02.2026");
}

class BirthDateTest : public ::testing::TestWithParam<DateCase> {};

// On 24.12.2026.
TEST_P(BirthDateTest, RewritesAndChecks) { ExpectRewrite(GetParam(), CalendarDate{2026, 12, 24}, DateKind::kBirth); }

INSTANTIATE_TEST_SUITE_P(
    Births, BirthDateTest,
    ::testing::Values(
        // A two-digit year is the latest such date not after today.
        DateCase{"3.4.45", "03.04.1945", ""}, DateCase{"24.12.26", "24.12.2026", ""},
        DateCase{"25.12.26", "25.12.1926", ""}, DateCase{"1.1.00", "01.01.2000", ""},
        DateCase{"31.12.99", "31.12.1999", ""}, DateCase{"3.4.60", "03.04.1960", ""},
        // 2025 and 1925 are no leap years.
        DateCase{"29.2.25", "29.02.2025", "The date 29.02.2025 does not exist."},
        DateCase{"29.2.24", "29.02.2024", ""},
        // A date after today is refused, whatever its form.
        DateCase{"25.12.2026", "25.12.2026", "The date of birth 25.12.2026 is after today."},
        DateCase{"1.1.2030", "01.01.2030", "The date of birth 01.01.2030 is after today."},
        DateCase{"25.12.", "25.12.2026", "The date of birth 25.12.2026 is after today."},
        DateCase{"24.12.", "24.12.2026", ""},
        // A date of birth may stay empty.
        DateCase{"", "", ""}, DateCase{"  ", "", ""},
        DateCase{"31.2.1980", "31.02.1980", "The date 31.02.1980 does not exist."},
        DateCase{"x.2.60", "00.02.1960", "x.2.60 is not a date of the form DD.MM.YYYY."}));

struct NumberCase {
  std::string text;
  bool accepted;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class NumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTest, AcceptsNumbersNotBelowZero) {
  EXPECT_EQ(IsNonNegativeNumber(GetParam().text), GetParam().accepted) << "text: '" << GetParam().text << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, NumberTest,
    ::testing::Values(NumberCase{"0", true}, NumberCase{"100", true}, NumberCase{"  2950", true},
                      NumberCase{"+2", true}, NumberCase{"1e2", true}, NumberCase{"2.5E-1", true},
                      NumberCase{".5", true}, NumberCase{"1.", true}, NumberCase{"0.5", true},
                      NumberCase{"-0", true}, NumberCase{"-0.5", false}, NumberCase{"-1", false},
                      NumberCase{"12 ", false}, NumberCase{"", false}, NumberCase{" ", false},
                      NumberCase{"abc", false}, NumberCase{"1e", false}, NumberCase{"1,5", false},
                      NumberCase{"inf", false}, NumberCase{"nan", false}, NumberCase{"0x10", false},
                      NumberCase{"1e999", false},
                      // Only 38 characters are looked at: what follows them does not count.
                      NumberCase{std::string(37, ' ') + "1x", true},
                      NumberCase{std::string(38, ' ') + "1", false}));

}  // namespace
}  // namespace kelvaro
