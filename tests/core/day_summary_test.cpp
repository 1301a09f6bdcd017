/*
 * Tests the per-player totals that other statistics build on: adding games to a summary, keeping
 * summaries sorted by average and printing one as a line of text. A summary belongs to one player,
 * whose number has to be set before games are added, because it decides which games count.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "stats/day_summary.h"

namespace kelvaro {
namespace {

using testing::Frames;
using testing::GameOf;

DayPlayerSummary SummaryOf(const std::string& player, double average) {
  DayPlayerSummary summary;
  summary.playerNumber = player;
  summary.average = average;
  return summary;
}

TEST(AddGameToDaySummary, AddsOnlyTheSummarysPlayer) {
  DayPlayerSummary summary{.playerNumber = "94030001"};
  AddGameToDaySummary(summary, GameOf(Frames("81", 10), "94030002"));
  // The whole summary is compared, so a game by someone else must leave every field at its
  // starting value.
  EXPECT_EQ(summary, DayPlayerSummary{.playerNumber = "94030001"});

  AddGameToDaySummary(summary, GameOf(Frames("81", 10), "94030001"));
  AddGameToDaySummary(summary, GameOf(Frames("X ", 9) + "XXX", "94030001"));
  EXPECT_EQ(summary.games, 2);
  EXPECT_EQ(summary.points, 390);
  EXPECT_EQ(summary.maxScore, 300);
  EXPECT_EQ(summary.minScore, 90);
  EXPECT_DOUBLE_EQ(summary.average, 195.0);
  EXPECT_EQ(summary.strikes, 12);
  // 10 first balls in the open game and 12 in the perfect one, where each ball meets a full rack.
  EXPECT_EQ(summary.strikeChances, 22);
  EXPECT_EQ(summary.spares, 0);
  EXPECT_EQ(summary.spareChances, 10);
  EXPECT_EQ(summary.firstShotPins, 80 + 120);
  // Ten frames of at most 10 pins each: the two extra balls of the perfect game count as first
  // shots but not here.
  EXPECT_EQ(summary.framePins, 90 + 100);
  EXPECT_EQ(summary.frames, 20);
  EXPECT_EQ(summary.gutterballs, 0);
  EXPECT_EQ(summary.shots, 20 + 12);
}

TEST(DaySummaryList, HighestAverageFirstAndNewOnesBeforeTheirEquals) {
  DaySummaryList list;
  list.Insert(SummaryOf("a", 150.0));
  list.Insert(SummaryOf("b", 180.5));
  list.Insert(SummaryOf("c", 150.0));
  list.Insert(SummaryOf("d", 90.0));
  list.Insert(SummaryOf("e", 200.0));
  std::vector<std::string> order;
  for (const DayPlayerSummary& s : list) order.push_back(s.playerNumber);
  // c has the same 150 as a, came later and stands before it.
  EXPECT_EQ(order, (std::vector<std::string>{"e", "b", "c", "a", "d"}));
}

TEST(DaySummaryLine, Columns) {
  DayPlayerSummary summary{.playerNumber = "94030001", .games = 2, .points = 394, .maxScore = 212, .minScore = 182,
                           .average = 197.0, .strikes = 13, .spares = 6, .strikeChances = 23, .spareChances = 9};
  // The highest score is printed before the lowest. The rates are 13 / 23 and 6 / 9.
  EXPECT_EQ(DaySummaryLine(summary), " 197.00   212   182  13 ( 56.52%)    6 ( 66.67%)  ");
}

TEST(DaySummaryLine, HalvesRoundUp) {
  DayPlayerSummary summary{.playerNumber = "94030001", .games = 8, .points = 1201, .maxScore = 170, .minScore = 140,
                           .average = 1201.0 / 8, .strikes = 1001, .spares = 1, .strikeChances = 4000, .spareChances = 8};
  // 1201 / 8 = 150.125 becomes 150.13, and 1001 / 4000 = 25.025 percent becomes 25.03. The
  // four-digit strike count widens its column instead of being cut.
  EXPECT_EQ(DaySummaryLine(summary), " 150.13   170   140 1001 ( 25.03%)    1 ( 12.50%)  ");
}

TEST(DaySummaryLine, ZeroChancesCountAsOneAndNoMinimumAsZero) {
  DayPlayerSummary strikes{.playerNumber = "94030001"};
  AddGameToDaySummary(strikes, GameOf(Frames("X ", 9) + "XXX", "94030001"));
  // A perfect game has no spare chance, so the rate is worked out as 0 / 1, which avoids a
  // division by zero.
  EXPECT_EQ(DaySummaryLine(strikes), " 300.00   300   300  12 (100.00%)    0 (  0.00%)  ");
  EXPECT_EQ(DaySummaryLine(DayPlayerSummary{}), "   0.00     0     0   0 (  0.00%)    0 (  0.00%)  ");
}

}  // namespace
}  // namespace kelvaro
