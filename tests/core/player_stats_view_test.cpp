/*
 * Checks the texts that the statistics dialog shows for given figures. PlayerStatsRows turns a
 * PlayerStats record into rows of one or two fields, and Shown flattens these into a map from
 * field number to text, which the tests then query. Some records are filled by hand to hit a
 * rounding case, others by adding games, so that counting and formatting are tested together.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game_fixture.h"
#include "stats/player_stats_dialog_controls.h"
#include "stats/player_stats_view.h"

namespace kelvaro {
namespace {

using namespace player_stats_dialog;
using testing::Frames;
using testing::GameOf;

// What each field of the statistics dialog shows, by its number.
std::map<int, std::string> Shown(const PlayerStats& stats) {
  std::map<int, std::string> fields;
  for (const StatsRow& row : PlayerStatsRows(stats)) {
    // emplace refuses a key that is already there, so a field written by two rows is reported
    // instead of being hidden by the later text.
    EXPECT_TRUE(fields.emplace(row.id, row.text).second) << "field " << row.id << " filled twice";
    // An id2 of 0 means that the row has no second field.
    if (row.id2 != 0) EXPECT_TRUE(fields.emplace(row.id2, row.text2).second) << "field " << row.id2 << " filled twice";
  }
  return fields;
}

// Without games every count reads 0, every ratio 0.00, every rate 100.00 %
// (no chance was missed) and every chance 0 %; and these are all the fields.
TEST(PlayerStatsRows, WithoutGames) {
  const std::map<int, std::string> shown = Shown(PlayerStats{});
  std::set<int> expected;
  // Checks the texts and also collects the field numbers, so that the comparison at the end finds
  // a field that is filled but not listed here.
  const auto expect = [&](std::initializer_list<int> fields, const std::string& text) {
    for (int field : fields) {
      expected.insert(field);
      // The count comes first because at() would throw for a missing field and end the test before
      // the others are checked.
      EXPECT_EQ(shown.count(field) ? shown.at(field) : "(no row)", text) << "field " << field;
    }
  };
  expect({kGames, kShots, kMaxPoints, kMinPoints, kGutterballs, kGutterFirst, kGutterSecond, kStrikes, kSpares, kHcps},
         "0");
  expect({kAvgPoints, kFirstShotPins, kPinsPerFrame, kPinsForSpare}, "0.00");
  expect({kGutterballRate, kGutterFirstRate, kGutterSecondRate, kStrikeRate, kSpareRate, kHcpRate}, "100.00 %");
  for (int pins = 0; pins <= 10; ++pins) expect({kFirstShotChances + pins, kSecondShotChances + pins}, "0 %");
  std::set<int> filled;
  for (const auto& [field, text] : shown) filled.insert(field);
  EXPECT_EQ(filled, expected);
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
  // Not const, because operator[] may insert. A field without a row then reads as an empty text
  // and fails the comparison.
  auto shown = Shown(stats);
  // The double 150.125 is exact, so formatting that rounds halves to even would give 150.12. The
  // strike rate, 1001 of 4000, is the same 25.025 as the pins per frame.
  EXPECT_EQ(shown[kAvgPoints], "150.13");
  EXPECT_EQ(shown[kPinsPerFrame], "25.03");
  EXPECT_EQ(shown[kStrikeRate], "25.03 %");
}

TEST(PlayerStatsRows, OnlyStrikesLeavesNoSecondShotToTally) {
  PlayerStats stats;
  AddGameToStats(stats, GameOf(Frames("X ", 9) + "XXX"));
  AddGameToStats(stats, GameOf(Frames("X ", 9) + "XXX"));
  auto shown = Shown(stats);
  EXPECT_EQ(shown[kGames], "2");
  EXPECT_EQ(shown[kMaxPoints], "300");
  EXPECT_EQ(shown[kMinPoints], "300");
  EXPECT_EQ(shown[kAvgPoints], "300.00");
  EXPECT_EQ(shown[kStrikeRate], "100.00 %");
  EXPECT_EQ(shown[kSpareRate], "100.00 %") << "no spare chance";
  EXPECT_EQ(shown[kGutterSecondRate], "100.00 %") << "no spare chance";
  EXPECT_EQ(shown[kPinsForSpare], "0.00") << "no spare";
  EXPECT_EQ(shown[kFirstShotPins], "10.00");
  EXPECT_EQ(shown[kFirstShotChances + 10], "100.00");
  // With games present an empty tally reads 0.00; the short form 0 % belongs to a record without
  // games.
  EXPECT_EQ(shown[kSecondShotChances + 10], "0.00") << "no second shot at all";
  EXPECT_EQ(shown[kFirstShotChances + 0], "0.00");
}

TEST(PlayerStatsRows, FormsOfTheValues) {
  PlayerStats stats;
  // One such game scores 9 * 17 + 10 = 163 with 21 shots, the last a gutterball. With the game of
  // 80 below, the average is (1200 * 163 + 80) / 1201 = 162.93.
  for (int i = 0; i < 1200; ++i) AddGameToStats(stats, GameOf(Frames("7/", 10) + "-"));
  AddGameToStats(stats, GameOf(Frames("-8", 10)));
  auto shown = Shown(stats);
  // Counts group their thousands with a point, while averages and rates use the point for
  // decimals.
  EXPECT_EQ(shown[kGames], "1.201");
  EXPECT_EQ(shown[kShots], "25.220");
  EXPECT_EQ(shown[kMinPoints], "80");
  EXPECT_EQ(shown[kAvgPoints], "162.93");
  EXPECT_EQ(shown[kSpares], "12.000");
  EXPECT_EQ(shown[kSpareRate], "99.92 %");
  EXPECT_EQ(shown[kPinsForSpare], "3.00");
  // 1200 gutterballs are bonus balls and 10 are first shots. The bonus balls are not tallied, so
  // the chance of 0 pins is 10 / 12010 = 0.08.
  EXPECT_EQ(shown[kGutterballs], "1.210");
  EXPECT_EQ(shown[kFirstShotChances + 7], "99.92");
  EXPECT_EQ(shown[kFirstShotChances + 0], "0.08");
  EXPECT_EQ(shown[kSecondShotChances + 3], "99.92") << "3 pins with the second shot: 12000 of 12010";
}

}  // namespace
}  // namespace kelvaro
