#include <gtest/gtest.h>

#include <map>

#include "game_fixture.h"
#include "stats/player_stats_view.h"

namespace kelvaro {
namespace {

using testing::Frames;
using testing::GameOf;

// The rows by the number of their first field.
std::map<int, StatsRow> ById(const std::vector<StatsRow>& rows) {
  std::map<int, StatsRow> byId;
  for (const StatsRow& row : rows) byId[row.id] = row;
  return byId;
}

TEST(PlayerStatsRows, WithoutGames) {
  const std::vector<StatsRow> rows = PlayerStatsRows(PlayerStats{});
  const std::vector<StatsRow> head(rows.begin(), rows.begin() + 14);
  const std::vector<StatsRow> expected = {
      {"Games", "0", "", 381, 0},
      {"Shots", "0", "", 384, 0},
      {"Max Points", "0", "", 382, 0},
      {"Avg Points", "0.00", "", 383, 0},
      {"Min Points", "0", "", 380, 0},
      {"1st Shot Pins", "0.00", "", 390, 0},
      {"Pins per Frame", "0.00", "", 391, 0},
      {"Gutterballs", "0", "100.00 %", 396, 422},
      {"with 1st Shot", "0", "100.00 %", 392, 423},
      {"with 2nd Shot", "0", "100.00 %", 393, 424},
      {"Strikes", "0", "100.00 %", 385, 386},
      {"Spares", "0", "100.00 %", 387, 388},
      {"HCP 's", "0", "100.00 %", 394, 395},
      {"Pins for Spare", "0.00", "", 389, 0},
  };
  EXPECT_EQ(head, expected);
  ASSERT_EQ(rows.size(), 14u + 11u);
  for (int k = 0; k <= 10; ++k) {
    EXPECT_EQ(rows[14 + k], (StatsRow{std::to_string(k), "0 %", "0 %", 400 + k, 411 + k}));
  }
}

// Figures that are quotients of counts round on their exact value, halves
// up: 1201 / 8 is 150.125 and 1001 / 40 is 25.025 (which no double is).
TEST(PlayerStatsRows, HalvesRoundUp) {
  PlayerStats stats;
  stats.games = 8;
  stats.points = 1201;
  stats.frames = 40;
  stats.framePins = 1001;
  stats.strikes = 1001;
  stats.strikeChances = 4000;
  auto rows = ById(PlayerStatsRows(stats));
  EXPECT_EQ(rows[383].text, "150.13");
  EXPECT_EQ(rows[391].text, "25.03");
  EXPECT_EQ(rows[385].text2, "25.03 %");
}

TEST(PlayerStatsRows, OnlyStrikesLeavesNoSecondShotToTally) {
  PlayerStats stats;
  AddGameToStats(stats, GameOf(Frames("X ", 9) + "XXX"));
  AddGameToStats(stats, GameOf(Frames("X ", 9) + "XXX"));
  auto rows = ById(PlayerStatsRows(stats));
  EXPECT_EQ(rows[381].text, "2");
  EXPECT_EQ(rows[382].text, "300");
  EXPECT_EQ(rows[380].text, "300");
  EXPECT_EQ(rows[383].text, "300.00");
  EXPECT_EQ(rows[385].text2, "100.00 %");
  EXPECT_EQ(rows[387].text2, "100.00 %") << "no spare chance";
  EXPECT_EQ(rows[393].text2, "100.00 %") << "no spare chance";
  EXPECT_EQ(rows[389].text, "0.00") << "no spare";
  EXPECT_EQ(rows[390].text, "10.00");
  EXPECT_EQ(rows[410].text, "100.00");
  EXPECT_EQ(rows[410].text2, "0.00") << "no second shot at all";
  EXPECT_EQ(rows[400].text, "0.00");
}

TEST(PlayerStatsRows, FormsOfTheValues) {
  PlayerStats stats;
  for (int i = 0; i < 1200; ++i) AddGameToStats(stats, GameOf(Frames("7/", 10) + "-"));
  AddGameToStats(stats, GameOf(Frames("-8", 10)));
  auto rows = ById(PlayerStatsRows(stats));
  EXPECT_EQ(rows[381].text, "1.201");
  EXPECT_EQ(rows[384].text, "25.220");
  EXPECT_EQ(rows[380].text, "80");
  EXPECT_EQ(rows[383].text, "162.93");
  EXPECT_EQ(rows[387].text, "12.000");
  EXPECT_EQ(rows[387].text2, "99.92 %");
  EXPECT_EQ(rows[389].text, "3.00");
  EXPECT_EQ(rows[396].text, "1.210");
  EXPECT_EQ(rows[407].text, "99.92");
  EXPECT_EQ(rows[400].text, "0.08");
  EXPECT_EQ(rows[403].text2, "99.92") << "3 pins with the second shot: 12000 of 12010";
}

}  // namespace
}  // namespace kelvaro
