/*
 * Checks game records at three levels: the bytes of the DBF table, lookups and changes through
 * GameTable, and the GameRecord itself with its dialog, record and stream forms. The table tests
 * write games, then read them back through the table or straight from the file. Appending, reading
 * or deleting by index happens between an open and a close, while lookups by number and counts
 * also work on a closed table. Fixed byte offsets pin the stored layout, so a change to it shows
 * up here.
 */
#include <gtest/gtest.h>

#include "records/game_table.h"
#include "records/scoring.h"
#include "temp_dir.h"

namespace kelvaro {
namespace {

using testing::FileBytes;
using testing::FixedToday;
using testing::TempDir;

// Ten frames of 8 and a miss make 80 pins, but the score is stored as given and may disagree with
// the cells or be no number at all.
GameRecord Game(const std::string& number, const std::string& score) {
  GameRecord game;
  game.SetGameNumber(number);
  game.SetCompDayNumber("95030001");
  game.SetRound("1");
  game.SetPlayerNumber("94030017");
  for (int frame = 1; frame <= 10; ++frame) game.SetFrame(frame, '8', '-');
  game.SetScore(score);
  return game;
}

TEST(GameTable, FileSizesAndScores) {
  TempDir dir;
  FixedToday today("19950312");
  GameTable games;
  // Constructing the table is enough to have an empty file on disk: 545 bytes before the first
  // record.
  EXPECT_EQ(FileBytes("DATEN/GAMES.DBF").size(), 545u);
  // The number starts with year and month of the fixed day, 9503, followed by a counter that
  // begins at 0001.
  EXPECT_EQ(games.NewGameNumber(), "95030001");
  games.OpenForWrite();
  games.AppendRecord(Game("95030001", "87").RecordOf());
  games.AppendRecord(Game("95030002", "x").RecordOf());
  games.Close();
  const auto bytes = FileBytes("DATEN/GAMES.DBF");
  // That is 545 + 102 + 1 = 648 bytes.
  ASSERT_EQ(bytes.size(), 545u + 2 * 51 + 1) << "and the end-of-file marker";
  // The score fills the last three bytes of a 51-byte record, offsets 48 to 50.
  EXPECT_EQ(std::string(bytes.begin() + 545 + 48, bytes.begin() + 545 + 51), "87 ") << "left-aligned, padded";
  EXPECT_EQ(std::string(bytes.end() - 4, bytes.end()), "x  \x1A");
  EXPECT_EQ(games.NewGameNumber(), "95030003");

  // A second table object has to get the games from the file, not from the first object's memory.
  GameTable reopened;
  ASSERT_TRUE(reopened.Open());
  GameRecord game;
  char deleted = '?';
  ASSERT_TRUE(reopened.ReadGame(0, game, deleted));
  EXPECT_EQ(game.Score(), "87");
  EXPECT_EQ(game.ScoreValue(), 87);
  EXPECT_EQ(game.CellText(1, 0), "8");
  ASSERT_TRUE(reopened.ReadGame(1, game, deleted));
  EXPECT_EQ(game.ScoreValue(), 0);
  EXPECT_EQ(reopened.GamesWhere("Player Nr", "94030017").size(), 2u);
  reopened.Close();
}

// Deleted games do not count; the table is left as it was found.
TEST(GameTable, CountsTheActiveGamesOfAPlayerOrADay) {
  TempDir dir;
  GameTable games;
  games.OpenForWrite();
  for (const char* number : {"95030001", "95030002", "95030003"}) games.AppendRecord(Game(number, "80").RecordOf());
  GameRecord other = Game("95030004", "80");
  other.SetPlayerNumber("94030018");
  other.SetCompDayNumber("95030002");
  games.AppendRecord(other.RecordOf());
  // Indexes start at 0, so this deletes 95030002 and leaves two games of the first player.
  games.DeleteRecord(1);
  games.Close();
  EXPECT_EQ(games.GameCount("Player Nr", "94030017"), 2);
  EXPECT_EQ(games.GameCount("Player Nr", "94030018"), 1);
  EXPECT_EQ(games.GameCount("CDay Nr", "95030001"), 2);
  EXPECT_EQ(games.GameCount("CDay Nr", "95039999"), 0);
  EXPECT_FALSE(games.IsOpen());
  ASSERT_TRUE(games.Open());
  EXPECT_EQ(games.GameCount("CDay Nr", "95030002"), 1);
  EXPECT_TRUE(games.IsOpen());
  games.Close();
}

// The first active game of a number is the one found, replaced and deleted.
TEST(GameTable, FindReplaceAndDeleteByGameNumber) {
  TempDir dir;
  FixedToday today("19950312");
  GameTable games;
  // The number at index 1 comes again at index 3, which tells the first match from a later one.
  // AddGame opens and closes the table itself.
  for (const char* number : {"95030001", "95030002", "95030003", "95030002"}) games.AddGame(Game(number, "80"));
  EXPECT_FALSE(games.IsOpen());
  EXPECT_EQ(games.RecordCount(), 4);

  std::optional<GameTable::Found> found = games.FindGame("95030002");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->index, 1);
  EXPECT_EQ(found->game.RecordOf(), Game("95030002", "80").RecordOf());
  // A number one digit short finds nothing.
  EXPECT_FALSE(games.FindGame("9503000"));
  EXPECT_FALSE(games.FindGame("95039999"));

  GameRecord changed = Game("95030002", "90");
  // The changed day lets the later delete prove that it returns the replaced record and not the
  // first one.
  changed.SetCompDayNumber("95030007");
  games.Replace(found->index, changed);
  found = games.FindGame("95030002");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->index, 1);
  EXPECT_EQ(found->game.Score(), "90");

  const std::optional<GameRecord> deleted = games.DeleteGame("95030002");
  ASSERT_TRUE(deleted);
  EXPECT_EQ(deleted->CompDayNumber(), "95030007") << "the game as it was stored";
  char flag = '?';
  GameRecord game;
  ASSERT_TRUE(games.Open());
  ASSERT_TRUE(games.ReadGame(1, game, flag));
  // Deleting marks the record and leaves it in place, so the indexes of the others stay valid.
  EXPECT_EQ(flag, '*');
  games.Close();
  found = games.FindGame("95030002");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->index, 3) << "the next game of that number";
  EXPECT_FALSE(games.IsOpen());

  ASSERT_TRUE(games.DeleteGame("95030002"));
  const std::vector<char> before = FileBytes("DATEN/GAMES.DBF");
  EXPECT_FALSE(games.DeleteGame("95030002"));
  // The four records have indexes 0 to 3, so index 4 lies just past the end and must leave the
  // file byte for byte the same.
  games.Replace(4, changed);
  EXPECT_EQ(FileBytes("DATEN/GAMES.DBF"), before) << "nothing to delete, no record 4";
}

TEST(GameRecord, FromTheDialogEntryTheScoreIsComputed) {
  GameEntry entry;
  entry.SetText(GameEntry::kGameNumber, "95030007");
  entry.SetText(GameEntry::kRound, "2");
  entry.SetText(GameEntry::kCompDayNumber, "95030001");
  entry.SetText(GameEntry::kPlayerNumber, "94030017");
  entry.SetText(GameEntry::kName, "Berger");
  entry.SetText(GameEntry::kScore, "999");
  // Even cells are the first balls of the frames. With cells 19 and 20 this makes twelve strikes,
  // so the entered 999 must give way to 300.
  for (std::size_t cell = 0; cell < 20; cell += 2) entry.SetCell(cell, 'X');
  entry.SetCell(19, 'X');
  entry.SetCell(20, 'X');
  EXPECT_EQ(entry.Bytes()[132], 'X');
  // Two bytes a cell: 132 + 2 * 20 = 172.
  EXPECT_EQ(entry.Bytes()[172], 'X');

  GameRecord game = GameRecord::FromEntry(entry);
  EXPECT_EQ(game.GameNumber(), "95030007");
  EXPECT_EQ(game.Round(), "2");
  EXPECT_EQ(game.CompDayNumber(), "95030001");
  EXPECT_EQ(game.PlayerNumber(), "94030017");
  EXPECT_EQ(game.Score(), "300");
  const auto& record = game.RecordOf();
  // The explicit length keeps the terminating zero in the comparison.
  EXPECT_EQ(std::string(record.data() + 21, 9), std::string("94030017\0", 9));
  EXPECT_EQ(record[30], 'X');
  // Three bytes a frame from offset 30 put the tenth frame at 57, its second ball at 58 and the
  // third ball at 60.
  EXPECT_EQ(record[58], 'X');
  EXPECT_EQ(record[60], 'X');
  EXPECT_EQ(std::string(record.data() + 62, 4), std::string("300\0", 4));
}

TEST(GameRecord, TextsAndCells) {
  GameRecord game = Game("95030001", "80");
  game.SetThird('5');
  EXPECT_EQ(game.GameText(GameRecord::kPlayerNumberText), "94030017");
  EXPECT_EQ(game.GameText(GameRecord::kRoundText), "1");
  EXPECT_EQ(game.GameText(GameRecord::kCompDayNumberText), "95030001");
  // An id without a text of its own gives back the fallback passed in.
  EXPECT_EQ(game.GameText(23, "kept"), "kept");
  EXPECT_EQ(game.CellText(11, 0), "5");
  // Frame 11 stands for the third ball, whichever ball index is asked for.
  EXPECT_EQ(game.CellText(11, 1), "5");
  EXPECT_EQ(game.CellText(0, 0), "");
  EXPECT_EQ(game.CellText(5, 2), "");
  EXPECT_EQ(game.CellText(5, 1), "-");
  game.SetThird('\0');
  EXPECT_EQ(game.CellText(11, 0), "");
}

TEST(GameRecord, StreamFormCarriesTheRunningTotals) {
  GameRecord game = Game("95030001", "80");
  const auto before = game.StreamForm();
  // The totals follow the 66 record bytes as 16-bit numbers; two FF bytes are -1, a total not yet
  // computed.
  EXPECT_EQ(std::string(before.data() + 66, 2), "\xFF\xFF");
  // Asking for a total also stores it in the game, which is why the stream form differs
  // afterwards.
  EXPECT_EQ(RunningTotal(game, 10), "80");
  const auto after = game.StreamForm();
  EXPECT_NE(before, after);
  // The tenth total lies 2 * 9 = 18 bytes into the totals, low byte first.
  EXPECT_EQ(after[66 + 18], 80);
  GameRecord back = GameRecord::FromStream(after);
  EXPECT_EQ(back.CachedTotal(10), 80);
  // Frame 9 was never asked for, so its total stays unset through the round trip.
  EXPECT_EQ(back.CachedTotal(9), -1);
  EXPECT_EQ(back.RecordOf(), game.RecordOf());
}

}  // namespace
}  // namespace kelvaro
