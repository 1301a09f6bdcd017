/*
 * Tests how games become a player's statistics, in three stages. AddGameToStats adds one game to a
 * PlayerStats record, the rate and average functions derive figures from its sums, and
 * CollectPlayerStats and CollectPlayersStats walk a game table and do the adding for one or
 * several players. A default record is the neutral start, and it is also the result for a player
 * without games. The walks leave the table closed and skip deleted records.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game_fixture.h"
#include "stats/player_stats.h"
#include "temp_dir.h"

namespace kelvaro {
namespace {

using testing::AppendGame;
using testing::DeleteGame;
using testing::Frames;
using testing::GameOf;
using testing::TempDir;

// Builds an expected tally from pairs of pins and count. Pin numbers that are not named stay 0,
// and k must lie between 0 and 10.
std::array<std::int32_t, 11> Tally(std::initializer_list<std::pair<int, int>> counts) {
  std::array<std::int32_t, 11> tally{};
  for (const auto& [k, n] : counts) tally[static_cast<std::size_t>(k)] = n;
  return tally;
}

TEST(AddGameToStats, PerfectGameTalliesOnlyFirstShots) {
  // The tenth frame offers three strike chances here, which makes 9 + 3 = 12, but just its first
  // ball enters the tally, so that one stops at 10.
  PlayerStats stats;
  AddGameToStats(stats, GameOf(Frames("X ", 9) + "XXX"));
  EXPECT_EQ(stats.games, 1);
  EXPECT_EQ(stats.points, 300);
  EXPECT_EQ(stats.maxScore, 300);
  EXPECT_EQ(stats.minScore, 300);
  EXPECT_EQ(stats.strikes, 12);
  EXPECT_EQ(stats.strikeChances, 12);
  EXPECT_EQ(stats.spareChances, 0);
  EXPECT_EQ(stats.thirdBalls, 1);
  EXPECT_EQ(stats.firstShotCounts, Tally({{10, 10}})) << "the bonus balls are not tallied";
  EXPECT_EQ(stats.firstShotTotal, 10);
  EXPECT_EQ(stats.secondShotCounts, Tally({}));
  EXPECT_EQ(stats.secondShotTotal, 0);
}

TEST(AddGameToStats, ShotTallies) {
  struct Case {
    std::string cells;
    std::array<std::int32_t, 11> first, second;
  };
  // A game has 21 cells, two for a frame and one for the third ball of the tenth. The blank at the
  // end stands for a third ball that was not thrown.
  const std::vector<Case> cases = {
      {Frames("--", 10) + " ", Tally({{0, 10}}), Tally({{0, 10}})},
      {Frames("00", 10) + " ", Tally({{0, 10}}), Tally({{0, 10}})},
      // A spare after a gutterball felled all ten pins with the second shot.
      {"-/" + Frames("72", 9) + " ", Tally({{0, 1}, {7, 9}}), Tally({{10, 1}, {2, 9}})},
      // After a strike in the tenth its second ball is not a second shot.
      {Frames("63", 9) + "X7/", Tally({{6, 9}, {10, 1}}), Tally({{3, 9}})},
      {Frames("8/", 10) + "X", Tally({{8, 10}}), Tally({{2, 10}})},
      // Blank first cells are not shots at all.
      {Frames("  ", 10) + " ", Tally({}), Tally({})},
  };
  for (const Case& c : cases) {
    PlayerStats stats;
    AddGameToStats(stats, GameOf(c.cells));
    EXPECT_EQ(stats.firstShotCounts, c.first) << c.cells;
    EXPECT_EQ(stats.secondShotCounts, c.second) << c.cells;
    // The totals divide the tallies when chances are computed, so they must equal the sum over all
    // eleven pin counts.
    int first = 0, second = 0;
    for (int k = 0; k <= 10; ++k) first += c.first[k], second += c.second[k];
    EXPECT_EQ(stats.firstShotTotal, first) << c.cells;
    EXPECT_EQ(stats.secondShotTotal, second) << c.cells;
  }
}

TEST(AddGameToStats, ScoreExtremes) {
  PlayerStats none;
  // The minimum starts one above the best possible score of 300, so the first game, whatever its
  // score, replaces it. ShownMinScore turns the untouched 301 into 0.
  EXPECT_EQ(none.minScore, 301);
  EXPECT_EQ(ShownMinScore(none.minScore), 0);

  PlayerStats zero;
  AddGameToStats(zero, GameOf(Frames("--", 10)));
  EXPECT_EQ(zero.maxScore, 0);
  EXPECT_EQ(zero.minScore, 0);

  PlayerStats several;
  // The added 5 is a bonus ball that counts after the spare in the tenth but not after an open
  // frame: 81 gives 90, 5/ gives 10 * 15 = 150 and -1 gives 10.
  for (const char* frame : {"81", "5/", "-1"}) AddGameToStats(several, GameOf(Frames(frame, 10) + "5"));
  EXPECT_EQ(several.games, 3);
  EXPECT_EQ(several.points, 90 + 150 + 10);
  EXPECT_EQ(several.maxScore, 150);
  EXPECT_EQ(several.minScore, 10);
  EXPECT_EQ(several.frames, 30);
}

// A stored score is its digits: "+9" and "-5" are no numbers and count 0,
// as an empty score does.
TEST(AddGameToStats, ASignedStoredScoreCountsZero) {
  PlayerStats stats;
  for (const char* score : {"+9", "-5", "1"}) {
    GameRecord game = GameOf(Frames("--", 10));
    // Replaces the score that goes with the cells. The last game has ten empty frames and still
    // adds 1 point, so points come from the stored score and not from the cells.
    game.SetScore(score);
    AddGameToStats(stats, game);
  }
  EXPECT_EQ(stats.maxScore, 1);
  EXPECT_EQ(stats.minScore, 0);
  EXPECT_EQ(stats.points, 1);
  EXPECT_NEAR(AveragePoints(stats), 0.33, 0.005);
}

// A ratio without a divisor is 0, but a percentage without one is 100, even for 5 of 0. In the
// last case 30,000,000 * 100 exceeds a signed 32-bit integer.
TEST(StatRatioAndPercent, ZeroRules) {
  EXPECT_DOUBLE_EQ(StatRatio(5, 0), 0.0);
  EXPECT_DOUBLE_EQ(StatRatio(5, 2), 2.5);
  EXPECT_DOUBLE_EQ(StatPercent(5, 0), 100.0);
  EXPECT_DOUBLE_EQ(StatPercent(0, 0), 100.0);
  EXPECT_DOUBLE_EQ(StatPercent(5, 14), 500.0 / 14);
  EXPECT_DOUBLE_EQ(StatPercent(30'000'000, 40'000'000), 75.0) << "a product past 32 bits still comes out right";
}

// The sums are chosen so that the divisor shows in the result: strikes, first shot pins and
// first-shot gutterballs go by the 28 strike chances, second-shot gutterballs by the 12 spare
// chances, and pins for a spare by the 6 spares. GutterballRate gives 4 / 40 although shots is
// left at 0, so that field is not its divisor.
TEST(DerivedValues, FromSums) {
  PlayerStats s;
  s.games = 4;
  s.points = 634;
  s.strikes = 10;
  s.strikeChances = 28;
  s.spares = 6;
  s.spareChances = 12;
  s.thirdBalls = 1;
  s.firstShotPins = 210;
  s.framePins = 300;
  s.frames = 40;
  s.sparePins = 21;
  s.gutterballs = 4;
  s.gutterFirst = 1;
  s.gutterSecond = 3;
  s.firstShotCounts[9] = 3;
  s.firstShotTotal = 8;
  s.secondShotCounts[1] = 1;
  s.secondShotTotal = 3;
  EXPECT_DOUBLE_EQ(AveragePoints(s), 158.5);
  EXPECT_DOUBLE_EQ(StrikeRate(s), 1000.0 / 28);
  EXPECT_DOUBLE_EQ(SpareRate(s), 50.0);
  EXPECT_DOUBLE_EQ(HcpRate(s), 25.0);
  EXPECT_DOUBLE_EQ(FirstShotPinsPerChance(s), 7.5);
  EXPECT_DOUBLE_EQ(PinsPerFrame(s), 7.5);
  EXPECT_DOUBLE_EQ(PinsForSpare(s), 3.5);
  EXPECT_DOUBLE_EQ(GutterballRate(s), 10.0);
  EXPECT_DOUBLE_EQ(GutterFirstRate(s), 100.0 / 28);
  EXPECT_DOUBLE_EQ(GutterSecondRate(s), 25.0);
  EXPECT_DOUBLE_EQ(FirstShotChance(s, 9), 37.5);
  EXPECT_DOUBLE_EQ(SecondShotChance(s, 1), 100.0 / 3);
  EXPECT_DOUBLE_EQ(SecondShotChance(s, 2), 0.0);
}

TEST(DerivedValues, WithoutGames) {
  const PlayerStats s;
  EXPECT_DOUBLE_EQ(AveragePoints(s), 0.0);
  EXPECT_DOUBLE_EQ(FirstShotPinsPerChance(s), 0.0);
  EXPECT_DOUBLE_EQ(PinsForSpare(s), 0.0);
  EXPECT_DOUBLE_EQ(StrikeRate(s), 100.0);
  EXPECT_DOUBLE_EQ(GutterSecondRate(s), 100.0);
  // Chances of a pin count differ from the rates here: with nothing tallied they are 0, where
  // StatPercent would give 100.
  EXPECT_DOUBLE_EQ(FirstShotChance(s, 0), 0.0) << "no tallied shot gives 0, not a division by zero";
}

TEST(CollectPlayerStats, SumsThePlayersActiveGamesAndReportsProgress) {
  TempDir dir;
  GameTable games;
  for (int i = 0; i < 12; ++i) {
    AppendGame(games, GameOf(Frames("81", 10), "94030001"));
    AppendGame(games, GameOf(Frames("X ", 9) + "XXX", "94030002"));
  }
  AppendGame(games, GameOf(Frames("5/", 10) + "5", "94030001"));
  // The 24 games added in the loop have indexes 0 to 23, so 24 is the spare game just appended.
  DeleteGame(games, 24);

  std::vector<std::int32_t> progress;
  const PlayerStats stats = CollectPlayerStats(games, "94030001", [&](std::int32_t n) { progress.push_back(n); });
  EXPECT_EQ(stats.games, 12);
  EXPECT_EQ(stats.points, 12 * 90);
  EXPECT_EQ(stats.maxScore, 90);
  EXPECT_EQ(stats.spares, 0) << "the deleted spare game is not counted";
  // Progress counts the player's own games, not the records read: once at the start, at every
  // fifth game, and a last call with the final number.
  EXPECT_EQ(progress, (std::vector<std::int32_t>{0, 5, 10, 12}));
  EXPECT_FALSE(games.IsOpen()) << "closed again";

  // Built without a table or a player number, since the record holds sums and nothing that
  // identifies the player.
  PlayerStats expected;
  for (int i = 0; i < 12; ++i) AddGameToStats(expected, GameOf(Frames("X ", 9) + "XXX"));
  EXPECT_EQ(CollectPlayerStats(games, "94030002"), expected) << "without a progress callback";
}

TEST(CollectPlayerStats, CountsNoGamesOfAPlayerWhoseNumberItBegins) {
  TempDir dir;
  GameTable games;
  AppendGame(games, GameOf(Frames("81", 10), "94030017"));
  // The seven characters are a prefix of 94030017, so a comparison over the length of the shorter
  // number would wrongly match.
  EXPECT_EQ(CollectPlayerStats(games, "9403001"), PlayerStats{});
  EXPECT_EQ(CollectPlayerStats(games, "94030017").games, 1);
}

TEST(CollectPlayerStats, PlayerWithoutGamesGivesTheStartRecord) {
  TempDir dir;
  GameTable games;
  AppendGame(games, GameOf(Frames("81", 10), "94030001"));
  std::vector<std::int32_t> progress;
  const PlayerStats stats = CollectPlayerStats(games, "94039999", [&](std::int32_t n) { progress.push_back(n); });
  EXPECT_EQ(stats, PlayerStats{});
  // The opening and the closing call both come even when no game is found, so a listener hears 0
  // twice.
  EXPECT_EQ(progress, (std::vector<std::int32_t>{0, 0}));
}

// One walk for many players sums what a walk for each would, also past
// the first 16000 records, which are read from the file.
TEST(CollectPlayersStats, GivesEachPlayerWhatHisOwnWalkGives) {
  TempDir dir;
  GameTable games;
  const char* const cells[] = {"81", "X ", "5/", "--", "9-"};
  // The file stays open for the whole loop, and the records are appended directly.
  games.OpenForWrite();
  for (int i = 0; i < 16100; ++i) {
    const std::string player = "9403000" + std::to_string(i % 4);
    games.AppendRecord(GameOf(Frames(cells[i % 5], 9) + "XXX", player).RecordOf());
  }
  games.Close();
  // 16050 % 4 is 2, so this is a game of 94030002, and it lies in the part past record 16000. That
  // player drops from 4025 games to 4024.
  DeleteGame(games, 16050);

  // Unsorted on purpose, with a repeated number, one that is a prefix of others and one without
  // games. Results must come back in this order, one for each entry, and both entries of 94030002
  // must get the full sums.
  const std::vector<std::string> numbers = {"94030002", "94030000", "94030002", "9403000", "94039999", "94030003"};
  std::vector<std::pair<std::int32_t, std::int32_t>> heard;
  const std::vector<PlayerStats> all = CollectPlayersStats(
      games, numbers, [&](std::int32_t done, std::int32_t total) { heard.emplace_back(done, total); });
  ASSERT_EQ(all.size(), numbers.size());
  for (std::size_t i = 0; i < numbers.size(); ++i)
    EXPECT_EQ(all[i], CollectPlayerStats(games, numbers[i])) << numbers[i];
  EXPECT_EQ(all[0].games, 4025 - 1) << "one of them deleted";
  EXPECT_EQ(all[3], PlayerStats{}) << "a number that begins others has no games of its own";
  ASSERT_FALSE(heard.empty());
  // The total counts records, the deleted one included, and the last call reaches it.
  EXPECT_EQ(heard.back(), std::make_pair(16100, 16100));
  EXPECT_FALSE(games.IsOpen()) << "closed again";
}

}  // namespace
}  // namespace kelvaro
