#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>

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

// A number and a first name: the first name tells the records apart.
using NumberedName = std::pair<std::string, std::string>;

// Writes PLAYER.DBF with these records in this order, bypassing the list.
void WriteRecords(const std::vector<NumberedName>& records) {
  DbfTable table(kPlayerFileName, PlayerTable::Schema());
  table.OpenForWrite();
  for (const auto& [number, first] : records) {
    std::vector<char> record(69, '\0');
    std::copy(number.begin(), number.end(), record.begin());
    std::copy(first.begin(), first.end(), record.begin() + 30);
    table.AppendRecord(record);
  }
  table.Close();
}

std::vector<NumberedName> Loaded(const PlayerTable& players) {
  std::vector<NumberedName> loaded;
  for (const PlayerEntry& entry : players.Entries()) loaded.emplace_back(entry.number, entry.firstname);
  return loaded;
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
  {
    FixedToday today("19950115");
    EXPECT_EQ(players.NewPlayerNumber(), "95010003");
  }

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
    std::vector<NumberedName> records;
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
    WriteRecords(c.records);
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

// Numbers as other tools may have stored them: shorter than 8 characters,
// letters, a leading blank, characters beyond ASCII. They are ordered as
// texts, byte by byte, a text before the longer ones it begins.
TEST(PlayerTable, OrdersNumbersOfAnyLengthAndCharacterAsTexts) {
  TempDir dir;
  WriteRecords({{"9401", "a"},
                {"94010002", "n"},
                {"94010001", "b"},
                {"\xC4", "c"},  // Ä, stored in the DOS code page
                {"Z", "d"},
                {" 1", "e"},
                {"1", "f"},
                {"10", "g"},
                {"9401", "h"},
                {"a", "i"},
                {"99999999", "j"},
                {"0", "k"},
                {"94010001", "l"},
                {"\xE9", "m"}});  // é
  const PlayerTable players;
  const std::vector<NumberedName> expected = {{" 1", "e"},       {"0", "k"},        {"1", "f"},
                                              {"10", "g"},       {"9401", "a"},     {"94010001", "b"},
                                              {"94010002", "n"}, {"99999999", "j"}, {"Z", "d"},
                                              {"a", "i"},        {"\xC4", "c"},    {"\xE9", "m"}};
  EXPECT_EQ(Loaded(players), expected);
  EXPECT_EQ(players.PlayerFirstname("\xC4"), "c");
  EXPECT_EQ(players.PlayerFirstname("9401"), "a");
}

// A register of a few thousand players in a shuffled record order, some
// numbers repeated, loads as the simplest model of the rule says: sorted by
// number, records of one number in file order, the first one kept.
TEST(PlayerTable, ShuffledRegisterLoadsAsASortedListOfTheFirstRecords) {
  std::mt19937 random(15);
  std::vector<NumberedName> records;
  for (int i = 0; i < 3000; ++i) {
    // Club numbers (year, month, serial of the month), now and then a short
    // one; each part drawn alone, so that numbers differ in any character.
    const auto draw = [&](unsigned below) { return static_cast<int>(random() % below); };
    char number[16];
    if (draw(40) == 0) std::snprintf(number, sizeof number, "%d", draw(1000));
    else std::snprintf(number, sizeof number, "%02d%02d%04d", 90 + draw(10), 1 + draw(12), draw(30));
    records.emplace_back(number, "r" + std::to_string(i));
  }
  TempDir dir;
  WriteRecords(records);
  const PlayerTable players;

  std::vector<NumberedName> expected = records;
  std::stable_sort(expected.begin(), expected.end(),
                   [](const NumberedName& a, const NumberedName& b) { return a.first < b.first; });
  expected.erase(std::unique(expected.begin(), expected.end(),
                             [](const NumberedName& a, const NumberedName& b) { return a.first == b.first; }),
                 expected.end());
  ASSERT_LT(expected.size(), records.size()) << "the register repeats numbers";
  EXPECT_EQ(Loaded(players), expected);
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
