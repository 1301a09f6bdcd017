/*
 * Checks the per-game counts on whole games written as cell strings. GameOf turns each string into
 * a GameRecord with a computed score, and the parameterized tests run every sample game through
 * GameCount, one kind at a time, and through CountGame, which returns the counts together. Two
 * plain tests then cover how empty cells are read and where the score comes from.
 */
#include <gtest/gtest.h>

#include <array>

#include "game_fixture.h"
#include "stats/game_counts.h"

namespace kelvaro {
namespace {

using testing::Frames;
using testing::GameOf;
using Kind = GameCountKind;

// The position here is the column in CountCase::counts, so a kind moved or inserted here must move
// in every sample row too. A row with too few numbers still compiles, its tail filled with zeros.
constexpr std::array<Kind, 14> kKinds = {Kind::Strikes,       Kind::StrikeChances, Kind::Spares,      Kind::SpareChances,
                                         Kind::Shots,         Kind::Score,         Kind::ThirdBall,   Kind::GutterFirst,
                                         Kind::GutterSecond,  Kind::Gutterballs,   Kind::SparePins,   Kind::FirstShotPins,
                                         Kind::FramePins,     Kind::Frames};

// The name also becomes the suffix of the generated test name, so it must be unique and made of
// letters, digits or underscores.
struct CountCase {
  const char* name;
  std::string cells;
  // In the order of kKinds.
  std::array<int, 14> counts;
};

// googletest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class GameCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(GameCountTest, EveryKind) {
  const CountCase& c = GetParam();
  const GameRecord game = GameOf(c.cells);
  for (std::size_t k = 0; k < kKinds.size(); ++k) {
    // A failure reports k, the index into kKinds. In TenthStrikeSevenSpare, index 1 expects 11
    // strike chances: ten first balls plus the ball after the tenth-frame strike.
    EXPECT_EQ(GameCount(game, kKinds[k]), c.counts[k]) << "kind " << k;
  }
}

TEST_P(GameCountTest, GutterballsAreTheFirstAndSecondShotGutterballs) {
  const GameCounts counts = CountGame(GameOf(GetParam().cells));
  EXPECT_EQ(counts.gutterballs, counts.gutterFirst + counts.gutterSecond);
}

// Strikes, StrikeChances, Spares, SpareChances, Shots, Score, ThirdBall,
// GutterFirst, GutterSecond, Gutterballs, SparePins, FirstShotPins,
// FramePins, Frames.
INSTANTIATE_TEST_SUITE_P(
    Games, GameCountTest,
    ::testing::Values(
        CountCase{"Perfect", Frames("X ", 9) + "XXX", {12, 12, 0, 0, 12, 300, 1, 0, 0, 0, 0, 120, 100, 10}},
        CountCase{"AllGutterballs", Frames("--", 10) + " ", {0, 10, 0, 10, 20, 0, 0, 10, 10, 20, 0, 0, 0, 10}},
        CountCase{"TenthStrikeSevenSpare", Frames("81", 9) + "X7/", {1, 11, 1, 10, 21, 101, 1, 0, 0, 0, 3, 89, 91, 10}},
        CountCase{"SpareAfterGutterball", "-/" + Frames("81", 9) + " ", {0, 10, 1, 10, 20, 99, 0, 1, 0, 1, 10, 72, 91, 10}},
        CountCase{"AllFiveSpare", Frames("5/", 10) + "5", {0, 11, 10, 10, 21, 150, 1, 0, 0, 0, 50, 55, 100, 10}},
        CountCase{"TenthTwoStrikesNine", Frames("81", 9) + "XX9", {2, 12, 0, 9, 21, 110, 1, 0, 0, 0, 0, 101, 91, 10}},
        CountCase{"TenthStrikeGutterSpare", Frames("81", 9) + "X-/", {1, 11, 1, 10, 21, 101, 1, 1, 0, 1, 10, 82, 91, 10}},
        CountCase{"TenthNineSpareStrike", Frames("81", 9) + "9/X", {1, 11, 1, 10, 21, 101, 1, 0, 0, 0, 1, 91, 91, 10}},
        CountCase{"TenthTwoStrikesGutter", Frames("81", 9) + "XX-", {2, 12, 0, 9, 21, 101, 1, 1, 0, 1, 0, 92, 91, 10}},
        CountCase{"TenthStrikeFiveGutter", Frames("81", 9) + "X5-", {1, 11, 0, 10, 21, 96, 1, 0, 1, 1, 0, 87, 91, 10}},
        CountCase{"SecondShotGutterballs", Frames("7-", 10) + " ", {0, 10, 0, 10, 20, 70, 0, 0, 10, 10, 0, 70, 70, 10}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(GameCount, BlankAndEmptyCellsAreTheSame) {
  GameRecord blanks = GameOf(Frames("X ", 9) + "X9 ");
  GameRecord empties = blanks;
  // The tenth frame keeps its X9, so both games have 9 + 2 = 11 shots.
  for (int frame = 1; frame <= 9; ++frame) empties.SetFrame(frame, 'X', '\0');
  empties.SetThird('\0');
  EXPECT_EQ(GameCount(blanks, Kind::Shots), 11);
  EXPECT_EQ(GameCount(empties, Kind::Shots), 11);
  EXPECT_EQ(GameCount(empties, Kind::ThirdBall), 0);
}

TEST(GameCount, ScoreIsTheStoredOne) {
  GameRecord game = GameOf(Frames("81", 10));
  game.SetScore("12x");
  // The leading digits do not count: "12x" gives 0, not 12.
  EXPECT_EQ(GameCount(game, Kind::Score), 0) << "not a number";
  // The cells add up to 10 * 9 = 90, so 87 can only come from the stored text.
  game.SetScore("87");
  EXPECT_EQ(GameCount(game, Kind::Score), 87) << "not recomputed from the cells";
}

}  // namespace
}  // namespace kelvaro
