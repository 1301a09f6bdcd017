/*
 * Follows a player's games from the tables to the figures shown for a chart point. Build finds the
 * date of a game through its competition day, gathers the games into one point per date and closes
 * both tables again. ThinPoints then halves a long list by merging neighbours, and FiguresOf
 * formats a single point as text. The points must be in date order, since merging and the
 * up-to-date average depend on it.
 */
#include <gtest/gtest.h>

#include "charts/development_data.h"
#include "game_fixture.h"
#include "temp_dir.h"

namespace kelvaro {
namespace {

using testing::AddDay;
using testing::AppendGame;
using testing::DeleteGame;
using testing::GameScoring;
using testing::TempDir;

// A point of one game on 1 January of year 1900 + n (so that dates sort
// like n).
DevelopmentPoint PointOn(int n, int score) {
  DevelopmentPoint point{"01.01." + std::to_string(1900 + n), {}};
  point.stats.games = 1;
  point.stats.points = score;
  point.stats.maxScore = static_cast<std::int16_t>(score);
  point.stats.minScore = static_cast<std::int16_t>(score);
  // Nonzero counters let the merge tests tell summed values from values that are kept.
  point.stats.strikes = 1;
  point.stats.strikeChances = 10;
  point.stats.shots = 20;
  return point;
}

std::vector<DevelopmentPoint> PointsOn(int count) {
  std::vector<DevelopmentPoint> points;
  for (int n = 0; n < count; ++n) points.push_back(PointOn(n, 100 + n));
  return points;
}

TEST(DevelopmentData, OnePointPerDateInDateOrder) {
  TempDir dir;
  CompDayTable days;
  GameTable games;
  AddDay(days, "95030001", "12.03.1995");
  AddDay(days, "95030002", "05.03.1995");
  AddDay(days, "95030003", "12.03.1995");
  AppendGame(games, GameScoring(150, "p", "95030001"));
  AppendGame(games, GameScoring(170, "p", "95030002"));
  AppendGame(games, GameScoring(190, "p", "95030003"));
  AppendGame(games, GameScoring(250, "other", "95030003"));
  // No day 95039999 exists, so this game gets an empty date instead of being left out.
  AppendGame(games, GameScoring(120, "p", "95039999"));
  AppendGame(games, GameScoring(300, "p", "95030002"));
  // Index 5 is the 300 game appended last. If it still counted, the average up to 05.03.1995 would
  // not be (120 + 170) / 2 = 145.
  DeleteGame(games, 5);

  const DevelopmentData data = DevelopmentData::Build(games, days, "p");
  EXPECT_FALSE(games.IsOpen());
  EXPECT_FALSE(days.IsOpen());
  EXPECT_EQ(data.PlayerNumber(), "p");
  ASSERT_EQ(data.Count(), 3u);
  EXPECT_EQ(data.Points()[0].dateText, "") << "a game without its day sorts first";
  EXPECT_EQ(data.Points()[1].dateText, "05.03.1995");
  EXPECT_EQ(data.Points()[2].dateText, "12.03.1995") << "two days of one date make one point";
  EXPECT_EQ(data.Points()[2].stats.games, 2);
  EXPECT_DOUBLE_EQ(data.Maximum(2), 190);
  EXPECT_DOUBLE_EQ(data.Minimum(2), 150);
  EXPECT_DOUBLE_EQ(data.Average(2), 170);
  EXPECT_DOUBLE_EQ(data.UpToDateAverage(1), 145);
  EXPECT_DOUBLE_EQ(data.UpToDateAverage(2), (120 + 170 + 150 + 190) / 4.0) << "the overall average";
  EXPECT_EQ(data.Label(2), "12.03.95");
  EXPECT_EQ(data.Label(0), "");
}

TEST(DevelopmentData, PlayerWithoutGames) {
  TempDir dir;
  CompDayTable days;
  GameTable games;
  EXPECT_EQ(DevelopmentData::Build(games, days, "p").Count(), 0u);
}

TEST(ThinPoints, PassesUntilFortyOrFewer) {
  struct Case {
    int dates;
    std::size_t points;
  };
  // A pass merges pairs and keeps an odd last point: 41 becomes 20 + 1 = 21. 81 becomes 41, still
  // above 40, so a second pass brings it to 21.
  for (const Case& c : std::vector<Case>{{40, 40}, {41, 21}, {80, 40}, {81, 21}, {2, 2}}) {
    std::vector<DevelopmentPoint> points = PointsOn(c.dates);
    ThinPoints(points, 40);
    EXPECT_EQ(points.size(), c.points) << c.dates;
    std::int32_t games = 0;
    for (const DevelopmentPoint& p : points) games += p.stats.games;
    EXPECT_EQ(games, c.dates) << "no game is lost";
  }
}

TEST(ThinPoints, TheLaterPointOfEachPairAbsorbsTheEarlier) {
  std::vector<DevelopmentPoint> points = PointsOn(41);
  // Set on the earlier point of the first pair: its spares must be added to the later point,
  // whereas its 99 shots must disappear.
  points[0].stats.spares = 3;
  points[0].stats.spareChances = 7;
  points[0].stats.shots = 99;
  ThinPoints(points, 40);
  ASSERT_EQ(points.size(), 21u);
  const PlayerStats& first = points[0].stats;
  EXPECT_EQ(points[0].dateText, "01.01.1901");
  EXPECT_EQ(first.games, 2);
  EXPECT_EQ(first.points, 100 + 101);
  EXPECT_EQ(first.maxScore, 101);
  EXPECT_EQ(first.minScore, 100);
  EXPECT_EQ(first.strikes, 2);
  EXPECT_EQ(first.strikeChances, 20);
  EXPECT_EQ(first.spares, 3);
  EXPECT_EQ(first.spareChances, 7);
  EXPECT_EQ(first.shots, 20) << "the other counters stay the later point's own";
  // Point 19 comes from the pair 38 and 39 and takes the later date, 1939.
  EXPECT_EQ(points[19].dateText, "01.01.1939");
  EXPECT_EQ(points[20].dateText, "01.01.1940") << "the odd last point has no partner";
  EXPECT_EQ(points[20].stats.games, 1);
}

TEST(FiguresOf, TheTextsOfThePointDialog) {
  DevelopmentPoint point{"05.03.1995", {}};
  point.stats.games = 3;
  point.stats.points = 500;
  point.stats.maxScore = 201;
  point.stats.minScore = 140;
  point.stats.strikes = 9;
  point.stats.strikeChances = 31;
  point.stats.spares = 8;
  point.stats.spareChances = 0;
  const DevelopmentData data("p", {point});
  // The average is 500 / 3 = 166.67 and the strike rate 9 / 31 = 29.03 percent. With no spare
  // chances the rate reads 100.00, avoiding a division by zero.
  EXPECT_EQ(FiguresOf(data, 0),
            (PointFigures{"05.03.95", "3", "201", "140", "166.67", "9", "8", "29.03", "100.00"}));
}

}  // namespace
}  // namespace kelvaro
