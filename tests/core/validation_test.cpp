/*
 * Checks that validation recomputes the scores of the active games from their frames, writes back
 * what differs and reports how many values it corrected. The tests store games under an earlier
 * fixed date, validate under a later one and compare the bytes of the table file before and after,
 * including the date in its header. WatchedGames notes the writes and can make one fail halfway,
 * while EveryGameRewritten produces the file that rewriting each active game would give, as the
 * measure for a run that skips needless writes. A TempDir has to exist before a table is used,
 * since the file is named by a relative path.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game_fixture.h"
#include "temp_dir.h"
#include "validation/validation.h"

namespace kelvaro {
namespace {

using testing::AppendGame;
using testing::DeleteGame;
using testing::FileBytes;
using testing::FixedToday;
using testing::Frames;
using testing::GameOf;
using testing::TempDir;

// Changes only the stored score and leaves the frames alone, which is how the tests make the two
// disagree.
GameRecord WithScore(GameRecord game, const std::string& score) {
  game.SetScore(score);
  return game;
}

// The file has a header of 545 bytes and then records of 51 bytes, the deletion flag first. Index
// 3 therefore starts at 545 + 153 = 698.
std::vector<char> RecordBytes(const std::vector<char>& file, int index) {
  const auto start = file.begin() + 545 + 51 * index;
  return {start, start + 51};
}

TEST(ValidateDatabase, EmptyTable) {
  TempDir dir;
  GameTable games;
  const ValidationResult result = ValidateDatabase(games);
  EXPECT_TRUE(result.Finished());
  EXPECT_EQ(result.corrected, 0);
  EXPECT_FALSE(games.IsOpen());
  // With no records the file is the header alone.
  EXPECT_EQ(FileBytes("DATEN/GAMES.DBF").size(), 545u);
}

TEST(ValidateDatabase, RewritesEveryActiveGameWithItsComputedScore) {
  TempDir dir;
  std::vector<char> before;
  {
    // The earlier date goes into the header while the games are stored, so a change to the later
    // one can be seen. It is in force only within this block.
    FixedToday earlier("19940101");
    GameTable games;
    // Twelve strikes make 300, against the stored 290. Further down, ten spares of 5 with a last
    // ball of 5 make 10 * 15 = 150, against the stored "x".
    AppendGame(games, WithScore(GameOf(Frames("X ", 9) + "XXX"), "290"));
    AppendGame(games, GameOf(Frames("81", 10)));
    AppendGame(games, WithScore(GameOf(Frames("5/", 10) + "5"), "x"));
    // The frames make 10 and the stored score is 99; the game is deleted next, so validation has
    // to leave the 99 alone.
    AppendGame(games, WithScore(GameOf(Frames("-1", 10)), "99"));
    DeleteGame(games, 3);
    before = FileBytes("DATEN/GAMES.DBF");
  }
  FixedToday today("19950312");
  GameTable games;
  // The two are 290 to 300 and "x" to 150. The second game already had its 90, and the deleted one
  // is not looked at.
  EXPECT_EQ(ValidateDatabase(games).corrected, 2);
  EXPECT_FALSE(games.IsOpen());

  const std::vector<char> after = FileBytes("DATEN/GAMES.DBF");
  ASSERT_EQ(after.size(), before.size());
  // Bytes 1 to 3 of a dBase header hold the year less 1900, the month and the day: 0x5F is 95,
  // then 3 and 12.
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
  EXPECT_EQ(ValidateDatabase(games).corrected, 0) << "nothing left to change";
}

// Records the index of every record written, and fails the write number
// `failAt` (1-based; 0: none) after putting only the first character of the
// new score there, as a write cut short would.
class WatchedGames : public GameTable {
 public:
  explicit WatchedGames(int failAt = 0) : failAt_(failAt) {}

  void UpdateRecord(std::int32_t index, std::span<const char> buffer) override {
    // The index is noted before the outcome is known, so a failed write is in the list too, as is
    // a later attempt to put the record back.
    written.push_back(index);
    // The size of the list is the number of this write. A write after the failed one no longer
    // matches failAt_ and goes through, which lets the old record be restored.
    if (static_cast<int>(written.size()) != failAt_) return GameTable::UpdateRecord(index, buffer);
    // The fixed-size span requires the buffer to be exactly one record long.
    GameRecord half = GameRecord::FromRecord(std::span<const char, GameRecord::kRecordSize>(buffer.data(), buffer.size()));
    half.SetScore(half.Score().substr(0, 1));
    // The call names the base class, so the partial write is not counted and does not call this
    // override again. A score of "300" reaches the file as "3" before the error is thrown.
    GameTable::UpdateRecord(index, half.RecordOf());
    throw TableError("DATEN/GAMES.DBF: the table file cannot be written (No space left on device)");
  }

  std::vector<std::int32_t> written;

 private:
  int failAt_;
};

// The games file after the plain rule of rewriting every active game with
// its computed score, on a copy of the file.
std::vector<char> EveryGameRewritten(const std::vector<char>& file) {
  // This directory has to exist before the file is written, so that the relative path leads to the
  // copy and not to the caller's table.
  TempDir copy;
  testing::WriteFileBytes("DATEN/GAMES.DBF", file);
  GameTable games;
  games.OpenForWrite();
  GameRecord game;
  char deleted = ' ';
  for (std::int32_t i = 0; i < games.RecordCount(); ++i) {
    // Only '*' means deleted; a record with any other flag, such as '#', is rewritten like an
    // active one.
    if (!games.ReadGame(i, game, deleted) || deleted == '*') continue;
    ComputeScore(game);
    games.UpdateRecord(i, game.RecordOf());
  }
  games.Close();
  // The bytes are read after closing, and before the temporary directory goes away at the end of
  // the function.
  return FileBytes("DATEN/GAMES.DBF");
}

TEST(ValidateDatabase, WritesOnlyTheRecordsThatChangeAndCountsOnlyChangedValues) {
  // A game can be left alone, written without being counted, or written and counted. " 90" and
  // "090" have the right value in another spelling, so they are rewritten but not counted; "+90"
  // is counted like "x" or an empty score.
  struct Case {
    const char* stored;
    bool written;
    bool counted;
  };
  // Every game below scores 90 by its frames.
  const Case cases[] = {
      {"90", false, false},  {" 90", true, false}, {"090", true, false}, {"99", true, true},
      {"9", true, true},     {"x", true, true},    {"", true, true},     {"+90", true, true},
  };
  TempDir dir;
  {
    FixedToday earlier("19940101");
    GameTable games;
    for (const Case& c : cases) AppendGame(games, WithScore(GameOf(Frames("81", 10)), c.stored));
    AppendGame(games, GameOf(Frames("81", 10)));  // correct, with odd bytes in the file (below)
    AppendGame(games, GameOf(Frames("81", 10)));  // correct, a flag other than blank or '*'
    AppendGame(games, WithScore(GameOf(Frames("81", 10)), "5"));
    DeleteGame(games, games.RecordCount() - 1);  // deleted: never written
  }
  std::vector<char> file = FileBytes("DATEN/GAMES.DBF");
  // With eight cases, odd is 545 + 51 * 8 = 953 and flagged is 1004, the records with index 8 and
  // 9. The 1 added below steps over the deletion flag.
  const std::size_t odd = 545 + 51 * std::size(cases), flagged = odd + 51;
  file[odd + 1 + 8] = '\0';  // a zero byte in "Game Nr", junk after it
  file[odd + 1 + 9] = 'Q';
  file[flagged] = '#';
  testing::WriteFileBytes("DATEN/GAMES.DBF", file);
  FixedToday today("19950312");
  // This runs under the later date, so the header date in the expected file matches the one
  // validation leaves.
  const std::vector<char> expected = EveryGameRewritten(file);

  WatchedGames games;
  const ValidationResult result = ValidateDatabase(games);
  EXPECT_TRUE(result.Finished()) << result.error;
  std::vector<std::int32_t> written;
  int counted = 0;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    if (cases[i].written) written.push_back(static_cast<std::int32_t>(i));
    counted += cases[i].counted;
  }
  // The two records with odd bytes have a correct score, yet rewriting would change their bytes,
  // so they are written and not counted. The deleted one after them must not appear.
  written.push_back(static_cast<std::int32_t>(std::size(cases)));
  written.push_back(static_cast<std::int32_t>(std::size(cases) + 1));
  EXPECT_EQ(games.written, written);
  EXPECT_EQ(result.corrected, counted);
  EXPECT_EQ(FileBytes("DATEN/GAMES.DBF"), expected) << "the same file as after rewriting every game";
}

TEST(ValidateDatabase, TheHeaderDateBecomesTodayAlsoWithoutAWrite) {
  TempDir dir;
  {
    FixedToday earlier("19940101");
    GameTable games;
    AppendGame(games, GameOf(Frames("81", 10)));
  }
  FixedToday today("19950312");
  WatchedGames games;
  EXPECT_EQ(ValidateDatabase(games).corrected, 0);
  EXPECT_TRUE(games.written.empty());
  const std::vector<char> after = FileBytes("DATEN/GAMES.DBF");
  EXPECT_EQ(std::string(after.begin() + 1, after.begin() + 4), "\x5F\x03\x0C");
}

TEST(ValidateDatabase, AWriteErrorStopsWithNoHalfRecordAndTellsTheScoresCorrectedBeforeIt) {
  TempDir dir;
  {
    FixedToday earlier("19940101");
    GameTable games;
    AppendGame(games, WithScore(GameOf(Frames("81", 10)), "99"));  // corrected
    AppendGame(games, WithScore(GameOf(Frames("81", 10)), " 90"));  // rewritten, not counted
    AppendGame(games, WithScore(GameOf(Frames("81", 10)), "12"));  // corrected
    AppendGame(games, WithScore(GameOf(Frames("X ", 9) + "XXX"), "290"));  // the failing write
    AppendGame(games, WithScore(GameOf(Frames("81", 10)), "13"));  // never reached
  }
  const std::vector<char> before = FileBytes("DATEN/GAMES.DBF");
  FixedToday today("19950312");
  // The fourth write is that of record 3, since each of the records before it needs one.
  WatchedGames games(4);
  const ValidationResult result = ValidateDatabase(games);
  EXPECT_FALSE(result.Finished());
  // Records 0 and 2 count. Record 1 only lost its blank, and the score whose write failed is not
  // included.
  EXPECT_EQ(result.corrected, 2);
  EXPECT_EQ(result.error, "DATEN/GAMES.DBF: the table file cannot be written (No space left on device)");
  EXPECT_EQ(ValidationMessage(result),
            "Validation stopped: DATEN/GAMES.DBF: the table file cannot be written (No space left on device)\n"
            "2 Score(s) corrected before it");
  EXPECT_FALSE(games.IsOpen());
  // The second 3 is the write that restores the old record with its 290 after the half-written
  // "3".
  EXPECT_EQ((games.written), (std::vector<std::int32_t>{0, 1, 2, 3, 3})) << "the failed record put back";

  const std::vector<char> after = FileBytes("DATEN/GAMES.DBF");
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(std::string(after.begin() + 1, after.begin() + 4), "\x5F\x03\x0C") << "changed today";
  EXPECT_EQ(RecordBytes(after, 3), RecordBytes(before, 3)) << "no half-written record";
  EXPECT_EQ(RecordBytes(after, 4), RecordBytes(before, 4));
  ASSERT_TRUE(games.Open());
  std::string score;
  // The writes made before the error stay in the file and are not rolled back.
  for (const auto& [index, expected] : {std::pair(0, "90"), std::pair(1, "90"), std::pair(2, "90")}) {
    ASSERT_TRUE(games.ReadField(index, "Score", score));
    EXPECT_EQ(score, expected) << index;
  }
  games.Close();
}

TEST(ValidateDatabase, ATableThatCannotBeOpenedIsToldAndNothingCounted) {
  TempDir dir;
  GameTable games;
  AppendGame(games, WithScore(GameOf(Frames("81", 10)), "99"));
  // The file is removed after the game was stored, so it is the opening during validation that
  // fails.
  std::filesystem::remove("DATEN/GAMES.DBF");
  const ValidationResult result = ValidateDatabase(games);
  EXPECT_FALSE(result.Finished());
  EXPECT_EQ(result.corrected, 0);
  // Only the file name is looked for, as the rest of the text may depend on the system.
  EXPECT_NE(result.error.find("GAMES.DBF"), std::string::npos) << result.error;
}

TEST(ValidatedMessage, TellsTheCorrectedScoresOnALineOfTheirOwn) {
  EXPECT_EQ(ValidatedMessage(0), "Database validated\n0 Score(s) corrected");
  // Thousands are set off with a dot, so 1234 appears as 1.234.
  EXPECT_EQ(ValidatedMessage(1234), "Database validated\n1.234 Score(s) corrected");
  // With an empty error the run counts as finished, and the text is the same as that of
  // ValidatedMessage.
  EXPECT_EQ(ValidationMessage({1234, ""}), "Database validated\n1.234 Score(s) corrected");
}

}  // namespace
}  // namespace kelvaro
