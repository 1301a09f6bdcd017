#include <gtest/gtest.h>

#include "app/validation.h"
#include "game_fixture.h"
#include "temp_dir.h"

namespace kelvaro {
namespace {

using testing::AppendGame;
using testing::DeleteGame;
using testing::FileBytes;
using testing::FixedToday;
using testing::Frames;
using testing::GameOf;
using testing::TempDir;

GameRecord WithScore(GameRecord game, const std::string& score) {
  game.SetScore(score);
  return game;
}

std::vector<char> RecordBytes(const std::vector<char>& file, int index) {
  const auto start = file.begin() + 545 + 51 * index;
  return {start, start + 51};
}

TEST(ValidateDatabase, EmptyTable) {
  TempDir dir;
  GameTable games;
  EXPECT_EQ(ValidateDatabase(games), 0);
  EXPECT_FALSE(games.IsOpen());
  EXPECT_EQ(FileBytes("DATEN/GAMES.DBF").size(), 545u);
}

TEST(ValidateDatabase, RewritesEveryActiveGameWithItsComputedScore) {
  TempDir dir;
  std::vector<char> before;
  {
    FixedToday earlier("19940101");
    GameTable games;
    AppendGame(games, WithScore(GameOf(Frames("X ", 9) + "XXX"), "290"));
    AppendGame(games, GameOf(Frames("81", 10)));
    AppendGame(games, WithScore(GameOf(Frames("5/", 10) + "5"), "x"));
    AppendGame(games, WithScore(GameOf(Frames("-1", 10)), "99"));
    DeleteGame(games, 3);
    before = FileBytes("DATEN/GAMES.DBF");
  }
  FixedToday today("19950312");
  GameTable games;
  EXPECT_EQ(ValidateDatabase(games), 2);
  EXPECT_FALSE(games.IsOpen());

  const std::vector<char> after = FileBytes("DATEN/GAMES.DBF");
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(std::string(after.begin() + 1, after.begin() + 4), "\x5F\x03\x0C") << "changed today";
  EXPECT_EQ(RecordBytes(after, 1), RecordBytes(before, 1)) << "a correct score is written back unchanged";
  EXPECT_EQ(RecordBytes(after, 3), RecordBytes(before, 3)) << "a deleted game stays as it was";

  ASSERT_TRUE(games.Open());
  GameRecord game;
  char deleted = ' ';
  const std::vector<std::string> scores = {"300", "90", "150", "99"};
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(games.ReadGame(i, game, deleted));
    EXPECT_EQ(game.Score(), scores[i]) << i;
    EXPECT_EQ(deleted, i == 3 ? '*' : ' ') << i;
  }
  games.Close();
  EXPECT_EQ(ValidateDatabase(games), 0) << "nothing left to change";
}

TEST(ValidatedMessage, TellsTheCorrectedScoresOnALineOfTheirOwn) {
  EXPECT_EQ(ValidatedMessage(0), "Database validated\n0 Score(s) corrected");
  EXPECT_EQ(ValidatedMessage(1234), "Database validated\n1.234 Score(s) corrected");
}

}  // namespace
}  // namespace kelvaro
