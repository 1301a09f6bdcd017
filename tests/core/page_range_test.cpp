/*
 * Compares the print steps for a page count and a requested range with an expected list. A
 * parameterised suite passes pages, from and to into PageRangeSteps, and a plain test does the
 * same for AllPagesSteps, which takes just the count. Next stands between two drawn pages, not
 * before the first or after the last.
 */
#include "print/page_range.h"

#include <gtest/gtest.h>

namespace kelvaro {
namespace {

using Steps = std::vector<PrintStep>;

const PrintStep Next = PrintStep::Next();
PrintStep Draw(int page) { return PrintStep::Draw(page); }

struct RangeCase {
  const char* name;
  int pageCount;
  int from;
  int to;
  Steps steps;
};

// GoogleTest finds this by argument-dependent lookup and describes a failing parameter with it.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.pageCount << " pages, " << c.from << " to " << c.to; }

class PageRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(PageRangeTest, DrawsTheClampedRangeWithANewPageBetweenTwoPages) {
  const RangeCase& c = GetParam();
  EXPECT_EQ(PageRangeSteps(c.pageCount, c.from, c.to), c.steps);
}

// Ends 7 to 999 of 3 pages both clamp to 3 and draw page 3, but 4 to 2 of 5 pages is in range
// already and is not swapped, so it gives no step. The case names become test names and must stay
// unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Ranges, PageRangeTest,
    ::testing::Values(
        RangeCase{"EndPastTheLastPageIsTheLastPage", 3, 2, 9, {Draw(2), Next, Draw(3)}},
        RangeCase{"ZeroToZeroIsTheFirstPage", 2, 0, 0, {Draw(1)}},
        RangeCase{"AllPages", 3, 1, 3, {Draw(1), Next, Draw(2), Next, Draw(3)}},
        RangeCase{"OnePageOfMany", 5, 4, 4, {Draw(4)}},
        RangeCase{"NegativeStartIsTheFirstPage", 2, -5, 2, {Draw(1), Next, Draw(2)}},
        RangeCase{"StartPastTheLastPageIsTheLastPage", 3, 7, 999, {Draw(3)}},
        RangeCase{"StartAfterEndPrintsNothing", 5, 4, 2, {}},
        RangeCase{"NoPagesPrintNothing", 0, 1, 999, {}},
        RangeCase{"NoPagesAndZeroRangePrintNothing", 0, 0, 0, {}}),
    [](const ::testing::TestParamInfo<RangeCase>& param) { return std::string(param.param.name); });

TEST(AllPagesSteps, DrawsEveryPageOnce) {
  EXPECT_EQ(AllPagesSteps(2), (Steps{Draw(1), Next, Draw(2)}));
  EXPECT_EQ(AllPagesSteps(1), (Steps{Draw(1)}));
  EXPECT_TRUE(AllPagesSteps(0).empty());
}

}  // namespace
}  // namespace kelvaro
