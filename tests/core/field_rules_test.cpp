#include "dialogs/field_rules.h"

#include <gtest/gtest.h>

namespace kelvaro {
namespace {

struct DateCase {
  const char* typed;
  const char* rewritten;
  bool valid;
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

class RewriteDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(RewriteDateTest, RewritesAndChecks) {
  const DateCase& c = GetParam();
  const DateRewrite result = RewriteDate(c.typed, 1994);
  EXPECT_EQ(result.text, c.rewritten) << "typed: " << c.typed;
  EXPECT_EQ(result.valid, c.valid) << "typed: " << c.typed;
}

INSTANTIATE_TEST_SUITE_P(
    Dates, RewriteDateTest,
    ::testing::Values(
        // The displayed form and the short forms that lead to it.
        DateCase{"24.12.1994", "24.12.1994", true}, DateCase{"1.2.95", "01.02.1995", true},
        DateCase{"3.4.60", "03.04.1960", true}, DateCase{"1.2.05", "01.02.2005", true},
        // No year: the current one.
        DateCase{"1.2.", "01.02.1994", true},
        // No calendar check.
        DateCase{"32.13.1995", "32.13.1995", true}, DateCase{"0.0.95", "00.00.1995", true},
        // Blanks before a number, a sign, "$" and hexadecimal digits.
        DateCase{" 5. 6.95", "05.06.1995", true}, DateCase{"+5.+6.95", "05.06.1995", true},
        DateCase{"$1F.$c.95", "31.12.1995", true}, DateCase{"1.2.$7CF", "01.02.1999", true},
        // Not an integer: invalid, written as 00; the rest is still rewritten.
        DateCase{"x.2.95", "00.02.1995", false}, DateCase{"5 .6.95", "00.06.1995", false},
        DateCase{"$.1.95", "00.01.1995", false}, DateCase{"-.1.95", "00.01.1995", false},
        DateCase{"1.$G.95", "01.00.1995", false},
        // Fewer than two dots: the missing parts are empty, hence invalid.
        DateCase{"1.2", "01.00.2", false}, DateCase{"", "00.00.1994", false},
        // A year part of a length other than 0, 2 or 4, or not an integer,
        // stays as typed.
        DateCase{"7.7.7", "07.07.7", false}, DateCase{"1.2.199", "01.02.199", false},
        DateCase{"1.2.ab", "01.02.ab", false}, DateCase{"1.2.19x5", "01.02.19x5", false},
        // The unsigned 16-bit value of a negative part: rewritten, but not
        // a date that could be stored.
        DateCase{"-1.2.95", "65535.02.1995", false}, DateCase{"-$1.1.95", "65535.01.1995", false},
        // A part beyond 16 bits is no valid number.
        DateCase{"70000.1.95", "00.01.1995", false},
        // A four-character year below 1000 has no YYYY form.
        DateCase{"1.2.0095", "01.02.95", false}));

struct NumberCase {
  std::string text;
  bool accepted;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

TEST(RewriteDate, TwoDigitYearsOfThisCentury) {
  EXPECT_EQ(RewriteDate("22.12.26", 2026).text, "22.12.2026");
  EXPECT_EQ(RewriteDate("3.4.60", 2026).text, "03.04.1960");
  EXPECT_EQ(RewriteDate("1.2.", 2026).text, "01.02.2026");
}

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
