#include "records/walk_progress.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kelvaro {
namespace {

using Report = std::pair<std::int32_t, std::int32_t>;

TEST(PartOf, AWalkBecomesItsShareOfTheWhole) {
  struct Case {
    std::int32_t first, parts, count;
    Report walk;
    Report whole;
  };
  const std::vector<Case> cases = {
      {0, 2, 1, {50, 100}, {500, 2000}},
      {1, 2, 1, {1, 100}, {1010, 2000}},
      {1, 2, 1, {100, 100}, {2000, 2000}},
      // Two of three parts: the second and the third.
      {1, 3, 2, {1, 2}, {2000, 3000}},
      {1, 3, 2, {2, 2}, {3000, 3000}},
      // A walk over nothing is done at once.
      {0, 2, 1, {0, 0}, {1000, 2000}},
  };
  for (const Case& c : cases) {
    std::vector<Report> heard;
    const WalkProgress whole = [&heard](std::int32_t done, std::int32_t total) { heard.emplace_back(done, total); };
    PartOf(whole, c.first, c.parts, c.count)(c.walk.first, c.walk.second);
    EXPECT_EQ(heard, std::vector<Report>{c.whole}) << c.first << " of " << c.parts;
  }
}

// A part of a part: the last walk of the last part ends the whole.
TEST(PartOf, PartsOfAPartEndAtTheEndOfTheWhole) {
  std::vector<Report> heard;
  const WalkProgress whole = [&heard](std::int32_t done, std::int32_t total) { heard.emplace_back(done, total); };
  const WalkProgress lastTwoThirds = PartOf(whole, 1, 3, 2);
  PartOf(lastTwoThirds, 0, 2)(10, 10);
  PartOf(lastTwoThirds, 1, 2)(10, 10);
  EXPECT_EQ(heard, (std::vector<Report>{{2000, 3000}, {3000, 3000}}));
}

TEST(PartOf, NobodyAskingGivesNoReporter) { EXPECT_FALSE(PartOf(WalkProgress(), 0, 2)); }

}  // namespace
}  // namespace kelvaro
