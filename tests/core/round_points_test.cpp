#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "ranking/round_points.h"

namespace kelvaro {
namespace {

TEST(RoundPoints, PairPointsRoundHalvesToEvenInSixteenBits) {
  struct Case {
    int diff;
    std::int32_t divisor;
    std::int32_t points;
  };
  const Case cases[] = {
      {50, 5, 1000},      // 50 pins over the fifth place: 10 points
      {0, 3, 0},          // equal scores
      {1, 8, 12},         // 12.5 goes to the even 12
      {3, 8, 38},         // 37.5 goes to the even 38
      {1, 3, 33},         // 33.33
      {2, 3, 67},         // 66.67
      {300, 1, 30000},    // the most a valid game can earn from one other
      {400, 1, -25536},   // 40000 does not fit 16 bits and wraps
      {328, 2, -16368},   // 32800 wraps to -32736
  };
  for (const Case& c : cases) EXPECT_EQ(PairPoints(c.diff, c.divisor), c.points) << c.diff << " / " << c.divisor;
}

// The points of each game computed the plain way: sorted by score, highest
// first, every game against every game after it.
std::vector<std::int64_t> EveryPair(const std::vector<RoundGame>& games) {
  std::vector<std::size_t> order(games.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return games[a].score > games[b].score; });
  std::vector<std::int64_t> points(games.size(), 0);
  for (std::size_t a = 0; a < order.size(); ++a) {
    for (std::size_t b = a + 1; b < order.size(); ++b)
      points[order[a]] += PairPoints(games[order[a]].score - games[order[b]].score, games[order[b]].divisor);
  }
  return points;
}

TEST(RoundPoints, MatchesEveryPairComputedOneByOne) {
  std::mt19937 random(1995);
  PairPointsTable table;
  for (int trial = 0; trial < 300; ++trial) {
    const int size = static_cast<int>(random() % 60);
    // Narrow score ranges make many equal scores; the wide one reaches the
    // scores of broken records, whose hundredfold differences wrap.
    const int low = trial % 3 == 2 ? -99 : 90;
    const int high = trial % 3 == 0 ? 110 : (trial % 3 == 1 ? 300 : 999);
    std::vector<RoundGame> games;
    for (int i = 0; i < size; ++i) {
      games.push_back({static_cast<std::int16_t>(low + static_cast<int>(random() % (high - low + 1))),
                       static_cast<std::int32_t>(1 + random() % 12)});
    }
    ASSERT_EQ(RoundPoints(games, table), EveryPair(games)) << "trial " << trial;
  }
}

TEST(RoundPoints, TheLowestGameAndEqualGamesEarnNothing) {
  const std::vector<RoundGame> games = {{150, 5}, {200, 5}, {150, 2}, {200, 1}};
  // Each 200 beats both 150s: round(5000 / 5) + round(5000 / 2).
  PairPointsTable table;
  EXPECT_EQ(RoundPoints(games, table), (std::vector<std::int64_t>{0, 3500, 0, 3500}));
  EXPECT_TRUE(RoundPoints({}, table).empty());
}

}  // namespace
}  // namespace kelvaro
