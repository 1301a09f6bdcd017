#include <gtest/gtest.h>

#include "records/player_table.h"
#include "temp_dir.h"

namespace kelvaro {
namespace {

using testing::FileBytes;
using testing::FixedToday;
using testing::TempDir;

PlayerEntry Player(const std::string& number, const std::string& first, const std::string& name, bool male = true,
                   const std::string& born = "03.04.1960") {
  PlayerEntry entry;
  entry.number = number;
  entry.firstname = first;
  entry.name = name;
  entry.born = born;
  entry.male = male ? 1 : 0;
  entry.female = male ? 0 : 1;
  return entry;
}

// Appends a raw player record with this gender text, bypassing the list.
void AppendRaw(const std::string& number, const std::string& gender) {
  DbfTable table(kPlayerFileName);
  table.OpenForWrite();
  std::vector<char> record(69, '\0');
  std::copy(number.begin(), number.end(), record.begin());
  std::copy(gender.begin(), gender.end(), record.begin() + 60);
  table.AppendRecord(record);
  table.Close();
}

// Four records, two of them with one number (the second stays only in the
// file), then Eva deleted.
void AddFourPlayersAndDeleteEva(PlayerTable& players) {
  players.AddPlayer(Player("94040117", "Carl", "Dahl"));
  players.AddPlayer(Player("94030017", "Anna", "Berger", false, ""));
  players.AddPlayer(Player("94050001", "Eva", "Frei"));
  players.AddPlayer(Player("94030017", "Dup", "Licate"));
  players.DeletePlayer(2);  // by number the third
}

TEST(PlayerTable, NewFileAndNumbers) {
  TempDir dir;
  FixedToday today("19940320");
  PlayerTable players;
  EXPECT_EQ(FileBytes("DATEN/PLAYER.DBF").size(), 193u);
  EXPECT_EQ(players.PlayerRecordCount(), 0);
  EXPECT_EQ(players.NewPlayerNumber(), "94030001");
  players.AddPlayer(Player("94030001", "Anna", "Berger"));
  EXPECT_EQ(FileBytes("DATEN/PLAYER.DBF").size(), 193u + 65 + 1);
  EXPECT_EQ(players.NewPlayerNumber(), "94030002");
}

TEST(PlayerTable, LoadsActivePlayersSortedAndKeepsThemInStep) {
  TempDir dir;
  {
    PlayerTable players;
    AddFourPlayersAndDeleteEva(players);
  }
  AppendRaw("95010001", "Male");
  AppendRaw("95010002", "male");
  PlayerTable players;
  ASSERT_EQ(players.Count(), 4u);
  EXPECT_EQ(players.EntryAt(0).number, "94030017");
  EXPECT_EQ(players.EntryAt(0).DisplayName(), "Anna Berger");
  EXPECT_EQ(players.EntryAt(0).female, 1);
  EXPECT_EQ(players.EntryAt(0).born, "");
  EXPECT_EQ(players.EntryAt(1).born, "03.04.1960");
  EXPECT_EQ(players.EntryAt(1).male, 1);
  EXPECT_EQ(players.EntryAt(2).female, 1) << "\"Male\" is not \"male\"";
  EXPECT_EQ(players.EntryAt(3).male, 1);
  EXPECT_EQ(players.PlayerDisplayName("94050001"), "") << "deleted";
  EXPECT_EQ(players.LastPlayerNumber(), "95010002");

  EXPECT_EQ(players.CompleteNumber("17"), "94030017");
  EXPECT_EQ(players.CompleteNumber("99"), "99");
  EXPECT_EQ(players.PlayerFirstname("94040117"), "Carl");
  EXPECT_EQ(players.PlayerName("94040117"), "Dahl");
  EXPECT_FALSE(players.FindPlayerEntry("94040118"));

  PlayerEntry changed = *players.FindPlayerEntry("94040117");
  changed.name = "Zander";
  players.UpdatePlayer(1, changed);
  EXPECT_EQ(players.EntryAt(1).name, "Zander") << "the line stays where it was";
  PlayerTable reloaded;
  EXPECT_EQ(reloaded.PlayerName("94040117"), "Zander");
}

TEST(PlayerTable, LoadsAnyRecordOrderIntoNumberOrderAndTheFirstOfARepeatedNumberWins) {
  struct Case {
    const char* order;
    std::vector<std::pair<std::string, std::string>> records;  // number, first name
  };
  const Case cases[] = {
      {"by number", {{"94010001", "Ada"}, {"94010002", "Bo"}, {"94010002", "Second"}, {"94020001", "Cy"}}},
      {"reversed", {{"94020001", "Cy"}, {"94010002", "Bo"}, {"94010002", "Second"}, {"94010001", "Ada"}}},
      {"by name", {{"94010001", "Ada"}, {"94010002", "Bo"}, {"94020001", "Cy"}, {"94010002", "Second"}}},
      {"repeats apart", {{"94010002", "Bo"}, {"94020001", "Cy"}, {"94010002", "Second"}, {"94010001", "Ada"},
                         {"94010002", "Third"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    TempDir dir;
    {
      DbfTable table(kPlayerFileName, PlayerTable::Schema());
      table.OpenForWrite();
      for (const auto& [number, first] : c.records) {
        std::vector<char> record(69, '\0');
        std::copy(number.begin(), number.end(), record.begin());
        std::copy(first.begin(), first.end(), record.begin() + 30);
        table.AppendRecord(record);
      }
      table.Close();
    }
    const PlayerTable players;
    ASSERT_EQ(players.Count(), 3u);
    EXPECT_EQ(players.EntryAt(0).firstname, "Ada");
    EXPECT_EQ(players.EntryAt(1).firstname, "Bo") << "the first record of a repeated number";
    EXPECT_EQ(players.EntryAt(2).firstname, "Cy");
    EXPECT_EQ(players.PlayerFirstname("94010002"), "Bo");
  }
}

// The lists that show the file as it is: no deleted record, every repeated
// number, the order of the file.
TEST(PlayerTable, RecordsInFileOrder) {
  TempDir dir;
  PlayerTable players;
  AddFourPlayersAndDeleteEva(players);
  const std::vector<PlayerEntry> records = players.RecordsInFileOrder();
  EXPECT_EQ(records, (std::vector<PlayerEntry>{Player("94040117", "Carl", "Dahl"),
                                               Player("94030017", "Anna", "Berger", false, ""),
                                               Player("94030017", "Dup", "Licate")}));
  EXPECT_FALSE(players.Table().IsOpen());
  EXPECT_EQ(players.Count(), 2u) << "the list keeps the first of a number";
}

TEST(PlayerTable, DeleteMarksTheRightRecord) {
  TempDir dir;
  {
    PlayerTable players;
    for (const char* n : {"94030001", "94030002", "94030003", "94030004"}) players.AddPlayer(Player(n, "F", n));
    players.DeletePlayer(0);
    players.DeletePlayer(0);
    players.DeletePlayer(1);  // 94030004, after two deleted records
  }
  DbfTable table(kPlayerFileName);
  ASSERT_TRUE(table.Open());
  std::vector<char> record(69);
  char flags[4];
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(table.ReadRecord(i, record, flags[i]));
  table.Close();
  EXPECT_EQ(std::string(flags, 4), "** *");
}

TEST(PlayerTable, Names) {
  TempDir dir;
  PlayerTable players;
  players.AddPlayer(Player("94030001", "Anna", "Berger"));
  players.AddPlayer(Player("94030002", "Anna", "Berger"));
  EXPECT_TRUE(players.PlayerNameExists("Anna Berger"));
  EXPECT_FALSE(players.PlayerNameExists("anna berger"));
  std::string number = "unchanged";
  players.NumberOfPlayerNamed("Bob Berger", number);
  EXPECT_EQ(number, "unchanged");
  players.NumberOfPlayerNamed("Anna Berger", number);
  EXPECT_EQ(number, "94030002") << "the last in list order";
}

TEST(PlayerTable, StreamFormIsTheSixtySixBytes) {
  const PlayerEntry entry = Player("94030001", "Ann", "Bo", false, "01.02.1990");
  const auto bytes = entry.StreamForm();
  EXPECT_EQ(std::string(bytes.data(), 9), std::string("94030001\0", 9));
  EXPECT_EQ(std::string(bytes.data() + 9, 3), std::string("Bo\0", 3));
  EXPECT_EQ(std::string(bytes.data() + 30, 4), std::string("Ann\0", 4));
  EXPECT_EQ(std::string(bytes.data() + 51, 11), std::string("01.02.1990\0", 11));
  EXPECT_EQ(std::string(bytes.data() + 62, 4), std::string("\0\0\1\0", 4));
  EXPECT_EQ(PlayerEntry::FromStream(bytes), entry);
}

}  // namespace
}  // namespace kelvaro
