/*
 * Follows the day chart from the game and day tables to the laid-out page. BuildDayChart sums up
 * the games of one day and those of earlier dates per player, in two lists that share their index,
 * and LayOutDayChartPage turns one index into a page of bars and pies. TurnPage, MakeScoreBars and
 * MakeRatePie are also checked alone with plain numbers. The tests that use tables create a
 * TempDir before them.
 */
#include <gtest/gtest.h>

#include "charts/day_chart.h"
#include "game_fixture.h"
#include "temp_dir.h"

namespace kelvaro {
namespace {

using testing::AddDay;
using testing::AddPlayer;
using testing::AppendGame;
using testing::DeleteGame;
using testing::Frames;
using testing::GameOf;
using testing::TempDir;

TEST(BuildDayChart, ThisDayAndTheDaysBefore) {
  TempDir dir;
  CompDayTable days;
  GameTable games;
  // Two days share the date 12.03.1995, which shows that games are matched to the chart by day
  // number, while "before" is decided by the date.
  AddDay(days, "day", "12.03.1995");
  AddDay(days, "before", "05.03.1995");
  AddDay(days, "same", "12.03.1995");
  AddDay(days, "after", "19.03.1995");
  AppendGame(games, GameOf(Frames("81", 10), "a", "before"));
  AppendGame(games, GameOf(Frames("72", 10), "b", "day"));
  AppendGame(games, GameOf(Frames("63", 10), "a", "day"));
  AppendGame(games, GameOf(Frames("5/", 10) + "5", "b", "day"));
  AppendGame(games, GameOf(Frames("X ", 9) + "XXX", "a", "same"));
  AppendGame(games, GameOf(Frames("X ", 9) + "XXX", "a", "after"));
  AppendGame(games, GameOf(Frames("54", 10), "a", "before"));
  AppendGame(games, GameOf(Frames("9-", 10), "c", "before"));
  AppendGame(games, GameOf(Frames("9-", 10), "a", "before"));
  // Records count from 0, so this deletes the last game appended. If it still counted, player a
  // would have three earlier games and 270 points.
  DeleteGame(games, 8);

  const DayChartData data = BuildDayChart(games, days, "day", "12.03.1995");
  EXPECT_FALSE(games.IsOpen());
  EXPECT_FALSE(days.IsOpen());
  // Players a and b bowled on the day. Player c has just an earlier game and gets no page.
  ASSERT_EQ(data.PageCount(), 2u);
  EXPECT_EQ(data.dayTotals[0].playerNumber, "b") << "in the order of the first games of the day";
  EXPECT_EQ(data.dayTotals[0].games, 2);
  EXPECT_EQ(data.dayTotals[1].playerNumber, "a");
  EXPECT_EQ(data.dayTotals[1].points, 90);
  // The earlier totals keep the order of the day's players, so b has an entry with 0 games
  // although nothing was bowled before. A page reads both lists at the same index.
  EXPECT_EQ(data.priorTotals[0].playerNumber, "b");
  EXPECT_EQ(data.priorTotals[0].games, 0);
  EXPECT_EQ(data.priorTotals[1].playerNumber, "a");
  EXPECT_EQ(data.priorTotals[1].games, 2) << "the same date on another day and later days do not count";
  // The 81 and 54 games from the earlier date, 10 frames of 9 pins each.
  EXPECT_EQ(data.priorTotals[1].points, 90 + 90);
}

TEST(BuildDayChart, DayWithoutGamesHasNoPage) {
  TempDir dir;
  CompDayTable days;
  GameTable games;
  AppendGame(games, GameOf(Frames("81", 10), "a", "before"));
  EXPECT_EQ(BuildDayChart(games, days, "day", "12.03.1995").PageCount(), 0u);
  // With no pages there is nothing to wrap around to, and the index has to stay 0 in both
  // directions.
  EXPECT_EQ(TurnPage(0, +1, 0), 0u);
  EXPECT_EQ(TurnPage(0, -1, 0), 0u);
}

TEST(TurnPage, WrapsAround) {
  // The arguments are the current index, the step and the page count. One step back from 0 must
  // give 2 and not wrap below zero in the unsigned index.
  EXPECT_EQ(TurnPage(0, -1, 3), 2u);
  EXPECT_EQ(TurnPage(2, +1, 3), 0u);
  EXPECT_EQ(TurnPage(1, +1, 3), 2u);
  EXPECT_EQ(TurnPage(1, -1, 3), 0u);
  EXPECT_EQ(TurnPage(0, +1, 1), 0u);
}

TEST(MakeScoreBars, DecimalsOnlyWhenEitherValueHasAFraction) {
  const ScoreBars whole = MakeScoreBars(80, 180, 210);
  EXPECT_EQ(whole.priorText, "180");
  EXPECT_EQ(whole.dayText, "210");
  EXPECT_EQ(whole.priorLength, 180);
  EXPECT_FALSE(whole.priorBaseLine);

  // The 172.5 of the day gives both texts two decimals, so the whole number 180 becomes "180.00"
  // to match its neighbour.
  const ScoreBars fraction = MakeScoreBars(130, 180, 172.5);
  EXPECT_EQ(fraction.decimals, 2);
  EXPECT_EQ(fraction.priorText, "180.00");
  EXPECT_EQ(fraction.dayText, "172.50");
  EXPECT_EQ(fraction.dayLength, 172) << "half to even";

  // 301 is one more than a perfect game and stands for "no minimum yet". It is shown as 0 with a
  // base line in place of a bar.
  const ScoreBars noMinimum = MakeScoreBars(180, 301, 150);
  EXPECT_TRUE(noMinimum.priorMissing);
  EXPECT_TRUE(noMinimum.priorBaseLine);
  EXPECT_EQ(noMinimum.priorLength, 0);
  EXPECT_EQ(noMinimum.priorText, "0");

  // A real score of 0 looks the same on the chart, but it must not be flagged as missing.
  const ScoreBars zero = MakeScoreBars(80, 0, 150);
  EXPECT_FALSE(zero.priorMissing);
  EXPECT_TRUE(zero.priorBaseLine);
  EXPECT_EQ(zero.priorText, "0");
}

TEST(MakeRatePie, QuarterAndHalf) {
  DayPlayerSummary s;
  s.strikes = 3;
  s.strikeChances = 12;
  s.spares = 4;
  s.spareChances = 8;
  // 3 of 12 is a quarter and 4 of 8 is a half. Slices run counter-clockwise from 12 o'clock and y
  // grows downwards, with a radius of 50 pixels for the strike ring and 30 for the spare disc.
  const RatePie pie = MakeRatePie({320, 345}, s);
  EXPECT_EQ(pie.strikeText, "25.00");
  EXPECT_EQ(pie.spareText, "50.00");
  EXPECT_EQ(pie.strikeCover, SliceCover::Part);
  EXPECT_EQ(pie.spareCover, SliceCover::Part);
  EXPECT_EQ(pie.strikeEnd, (PixelPoint{270, 345})) << "a quarter of the ring from 12 o'clock: 9 o'clock";
  EXPECT_EQ(pie.spareEnd, (PixelPoint{320, 375})) << "half of the inner disc: 6 o'clock";
  EXPECT_EQ(pie.strikeTextAt, (PixelPoint{320, 292})) << "above the pie";
  EXPECT_EQ(pie.spareTextAt, (PixelPoint{320, 411})) << "below it";
}

// Each rate is a share of its own circle: 10 strikes in 17 chances and 6
// spares in 7 together exceed the whole, and each slice still shows its
// own rate.
TEST(MakeRatePie, RatesAddingUpToMoreThanTheWhole) {
  DayPlayerSummary s;
  s.strikes = 10;
  s.strikeChances = 17;
  s.spares = 6;
  s.spareChances = 7;
  const RatePie pie = MakeRatePie({120, 345}, s);
  EXPECT_EQ(pie.strikeText, "58.82");
  EXPECT_EQ(pie.spareText, "85.71");
  EXPECT_EQ(pie.strikeCover, SliceCover::Part);
  EXPECT_EQ(pie.spareCover, SliceCover::Part);
  // 58.82 % of a turn counter-clockwise ends right of 6 o'clock, low on the
  // right; 85.71 % ends up right of 12 o'clock.
  EXPECT_GT(pie.strikeEnd.x, 120);
  // Limits are used here, not exact pixels: the strike slice ends about 42 pixels below the
  // centre, and the spare slice about 19 above it.
  EXPECT_GT(pie.strikeEnd.y, 345 + 40);
  EXPECT_GT(pie.spareEnd.x, 120);
  EXPECT_LT(pie.spareEnd.y, 345 - 15);
}

TEST(MakeRatePie, NoneWholeAndTooThinToShow) {
  DayPlayerSummary s;
  // Slices of 0 and 100 percent end at the same point, 12 o'clock, so the end point can't tell
  // them apart. The cover value has to say whether nothing or the whole circle is drawn.
  s.strikeChances = 10;
  s.spares = 5;
  s.spareChances = 5;
  RatePie pie = MakeRatePie({120, 345}, s);
  EXPECT_EQ(pie.strikeCover, SliceCover::None);
  EXPECT_EQ(pie.spareCover, SliceCover::Whole);
  EXPECT_EQ(pie.strikeText, "0.00");
  EXPECT_EQ(pie.spareText, "100.00");
  // One in 1000: its end rounds onto its start, which would draw the whole
  // circle.
  s.strikes = 1;
  s.strikeChances = 1000;
  pie = MakeRatePie({120, 345}, s);
  // One thousandth of a turn moves the end by 0.3 pixels on a radius of 50, which rounds to no
  // move at all. The text still shows the true rate.
  EXPECT_EQ(pie.strikeEnd, (PixelPoint{120, 295}));
  EXPECT_EQ(pie.strikeCover, SliceCover::None);
  EXPECT_EQ(pie.strikeText, "0.10");
}

TEST(LayOutDayChartPage, PlayerWithoutEarlierGames) {
  TempDir dir;
  PlayerTable players;
  AddPlayer(players, "b", "Bert", "Meier");
  DayChartData data;
  DayPlayerSummary day{.playerNumber = "b"};
  AddGameToDaySummary(day, GameOf(Frames("X ", 9) + "XXX", "b"));
  // Nine strikes and then XX7 score 297, so the average with the perfect game is 597 / 2 = 298.5.
  AddGameToDaySummary(day, GameOf(Frames("X ", 9) + "XX7", "b"));
  // Player a is there to put b at index 1. The page index counts from 0, the printed page from 1.
  data.dayTotals = {DayPlayerSummary{.playerNumber = "a"}, day};
  data.priorTotals = {DayPlayerSummary{.playerNumber = "a"}, DayPlayerSummary{.playerNumber = "b"}};

  const DayChartPage page = LayOutDayChartPage(data, 1, players);
  EXPECT_EQ(page.pageText, "Page 02/02");
  EXPECT_EQ(page.titleText, "Statistics for Bert Meier");
  // The bars are highest score, average and lowest score. Each pair chooses its decimals for
  // itself: 300 against 0 needs none, while the average forces "0.00" beside "298.50".
  EXPECT_EQ(page.scores[0].priorText, "0");
  EXPECT_TRUE(page.scores[0].priorBaseLine);
  EXPECT_EQ(page.scores[1].dayText, "298.50") << "the average has a fraction";
  EXPECT_EQ(page.scores[1].priorText, "0.00");
  EXPECT_EQ(page.scores[2].y, 180);
  EXPECT_TRUE(page.scores[2].priorMissing);
  EXPECT_FALSE(page.priorPie) << "no earlier spare chance";
  EXPECT_FALSE(page.dayPie) << "only strikes: no spare chance this day";
  EXPECT_EQ(page.firstShotPins.x, 460);
  EXPECT_EQ(page.firstShotPins.priorText, "0.00");
  // First balls took 120 and 117 pins in 12 chances per game: 237 / 24 = 9.875, rounded up.
  EXPECT_EQ(page.firstShotPins.dayText, "9.88");
  EXPECT_EQ(page.framePins.x, 540);
  EXPECT_EQ(page.framePins.dayText, "10.00");
  // 25 pixels per pin, so a full 10 pins reach 250. The 8.00 in the next test gives 200.
  EXPECT_EQ(page.framePins.dayHeight, 250);
}

TEST(LayOutDayChartPage, PlayerWithEarlierGames) {
  TempDir dir;
  PlayerTable players;
  DayChartData data;
  DayPlayerSummary day{.playerNumber = "a"}, prior{.playerNumber = "a"};
  // Each of the ten spares is worth 10 + 7 pins, which makes 170. Unlike a run of strikes, this
  // leaves spare chances, so the day gets its pie.
  AddGameToDaySummary(day, GameOf(Frames("7/", 10) + "7", "a"));
  AddGameToDaySummary(prior, GameOf(Frames("81", 10), "a"));
  data.dayTotals = {day};
  data.priorTotals = {prior};
  const DayChartPage page = LayOutDayChartPage(data, 0, players);
  EXPECT_EQ(page.pageText, "Page 01/01");
  // No player was added to the table, so the name stays empty and the fixed part of the title
  // remains.
  EXPECT_EQ(page.titleText, "Statistics for ");
  EXPECT_EQ(page.scores[0].priorText, "90");
  EXPECT_EQ(page.scores[0].dayText, "170");
  ASSERT_TRUE(page.priorPie);
  EXPECT_EQ(page.priorPie->centre, (PixelPoint{120, 345}));
  ASSERT_TRUE(page.dayPie);
  EXPECT_EQ(page.dayPie->centre, (PixelPoint{320, 345}));
  EXPECT_EQ(page.firstShotPins.x, 470);
  EXPECT_EQ(page.firstShotPins.priorText, "8.00");
  EXPECT_EQ(page.firstShotPins.priorHeight, 200);
  EXPECT_EQ(page.firstShotPins.dayText, "7.00");
}

}  // namespace
}  // namespace kelvaro
