/*
 * Checks the scores, the running totals and the frame rules of a game on sheets written as
 * strings. Sheet turns a string into a record, and Score has ComputeScore put the result into that
 * record before reading it back. The running totals are kept in the record too, so a change to its
 * frames after the first request does not show in them.
 */
#include <gtest/gtest.h>

#include "records/scoring.h"

namespace kelvaro {
namespace {

// A game from its cells written as in a score sheet: 21 characters, two per
// frame and the third ball; '_' stands for an empty cell.
GameRecord Sheet(const std::string& cells) {
  GameRecord game;
  // Cells past the end of a short string count as empty, just like '_'. Frame 3, for example,
  // takes characters 4 and 5.
  auto cell = [&](std::size_t i) { return i < cells.size() && cells[i] != '_' ? cells[i] : '\0'; };
  for (int frame = 1; frame <= 10; ++frame) game.SetFrame(frame, cell(2 * (frame - 1)), cell(2 * (frame - 1) + 1));
  game.SetThird(cell(20));
  return game;
}

int Score(const std::string& cells) {
  GameRecord game = Sheet(cells);
  ComputeScore(game);
  return game.ScoreValue();
}

TEST(Scoring, Scores) {
  // A strike followed by a single ball still scores 0, while a spare without its bonus ball
  // already counts 10. In "X_72" the strike gives 10 + 7 + 2 = 19 and the open frame 9, together
  // 28.
  const struct {
    const char* cells;
    int score;
  } cases[] = {
      {"X_X_X_X_X_X_X_X_X_XXX", 300},
      {"X_X_X_X_X_X_X_X_X_XX_", 290},
      {"5/5/5/5/5/5/5/5/5/5/5", 150},
      {"--------------------_", 0},
      {"00000000000000000000_", 0},
      {"7/___________________", 10},
      {"X_7__________________", 0},
      {"X_72_________________", 28},
      {"------------------9/X", 20},
      {"------------------X9/", 20},
      {"------------------XX9", 29},
      {"------------------X-/", 20},
      {"9-9-9-9-9-9-9-9-9-9-_", 90},
      {"X_9/X_9/X_9/X_9/X_9/X", 200},
  };
  for (const auto& c : cases) EXPECT_EQ(Score(c.cells), c.score) << c.cells;
}

TEST(Scoring, RunningTotalsAreComputedOnce) {
  GameRecord perfect = Sheet("X_X_X_X_X_X_X_X_X_XXX");
  for (int frame = 1; frame <= 10; ++frame) EXPECT_EQ(RunningTotal(perfect, frame), std::to_string(30 * frame));

  GameRecord game = Sheet("9-9-9-9-9-9-9-9-9-9-_");
  EXPECT_EQ(RunningTotal(game, 4), "36");
  game.SetFrame(1, 'X', '\0');
  EXPECT_EQ(RunningTotal(game, 4), "36") << "stored at the first computation";
  // The round trip through the record drops the stored totals, so they are computed anew: 10 + 9
  // for the strike, then three times 9, gives 46.
  GameRecord fresh = GameRecord::FromRecord(game.RecordOf());
  EXPECT_EQ(RunningTotal(fresh, 4), "46");
  EXPECT_EQ(RunningTotal(fresh, 0), "");
}

TEST(Scoring, FrameIsValid) {
  const struct {
    int frame;
    const char* cells;  // first, second, third; '_' for empty
    bool valid;
  } cases[] = {
      {1, "X__", true},  {1, "X3_", false}, {1, "75_", false}, {1, "73_", false}, {1, "7/_", true},
      {1, "72_", true},  {1, "-/_", true},  {1, "09_", true},  {1, "/__", false}, {1, "___", false},
      {1, "7__", false}, {4, "X0_", false}, {9, "X X", true},
      {10, "XXX", true}, {10, "XX9", true}, {10, "XX/", false}, {10, "X5/", true}, {10, "X-/", true},
      {10, "X54", true}, {10, "X55", false}, {10, "5/_", false}, {10, "5/X", true}, {10, "531", false},
      {10, "53_", true}, {10, "-9_", true}, {10, "-/-", true}, {10, "X/_", false}, {10, "_XX", false},
  };
  for (const auto& c : cases) {
    // A blank is passed on as a blank, not as an empty cell, so the row "X X" checks that both are
    // accepted after a strike.
    auto cell = [&](int i) { return c.cells[i] == '_' ? '\0' : c.cells[i]; };
    EXPECT_EQ(FrameIsValid(c.frame, cell(0), cell(1), cell(2)), c.valid) << c.frame << ": " << c.cells;
  }
}

}  // namespace
}  // namespace kelvaro
