/*
 * Runs export and import between two separate installations. SourceLeague exports chosen days to a
 * .kvf file, ExportedBytes carries its bytes out, and TargetLeague writes them into its own
 * directory and imports them. Tests that need particular contents fill a TransferContents by hand
 * and call ImportContents. The checks look at the outcome (kind, message, counts) and at the file
 * or tables read back; an import that fails must leave the tables as they were. The fixed date
 * matters because imported entries get new numbers that begin with its year and month, 9503 for
 * the target.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "records/slot_text.h"
#include "table_files.h"
#include "test_league.h"
#include "transfer/transfer_commands.h"

namespace kelvaro {
namespace {

using testing::FileBytes;
using testing::TableFilesBytes;
using testing::TestLeague;
using testing::WriteFileBytes;
using Kind = TransferOutcome::Kind;
using testing::DeleteGame;

// The default number is the last one of 9503. Imported games are renumbered, so it does not show
// up in the target's tables.
GameRecord Game(std::string_view day, std::string_view round, std::string_view player, int score,
                std::string_view number = "95039999") {
  GameRecord game = testing::GameScoring(score, player, day, round);
  game.SetGameNumber(number);
  return game;
}

// A day entry of the file; a day needs a date.
CompDayItem DayItem(std::string_view number, std::string_view stored = "19950208") {
  // The date goes into the slot in its stored form YYYYMMDD, unlike AddDay, which takes
  // DD.MM.YYYY.
  CompDayItem day;
  day.SetNumber(number);
  SetSlotText(day.bytes, CompDayItem::kDate, 9, stored);
  return day;
}

// PlayerNumber(3) is 94011003. The added 1000 keeps the last part at four digits.
std::string PlayerNumber(int i) { return "9401" + std::to_string(1000 + i); }

// A source installation: day 95020002 with 12 games of 5 players (in two
// rounds), day 95020001 with one game, a deleted game on 95020002.
struct SourceLeague : TestLeague {
  SourceLeague() : TestLeague("19950215") {
    for (int i = 1; i <= 5; ++i) AddPlayer(PlayerNumber(i), "First" + std::to_string(i), "Name" + std::to_string(i));
    AddDay("95020001", "01.02.1995");
    AddDay("95020002", "08.02.1995");
    AddGame("95020001", "1", PlayerNumber(1), 111);
    // The players run 5, 4, 3, 2, 1 and again, against the order of their numbers, so a test can
    // tell record order from ascending numbers. The scores 100 to 111 identify each game.
    for (int g = 0; g < 12; ++g) AddGame("95020002", g < 5 ? "1" : "2", PlayerNumber(5 - g % 5), 100 + g);
    AddGame("95020002", "3", PlayerNumber(1), 99);
    // The last record is the game just added, so the day keeps 12 live games.
    DeleteGame(games, games.RecordCount() - 1);
  }

  TransferOutcome Export(std::vector<std::string> chosen) {
    return ExportCommand(std::move(chosen), dir.Path(), players, days, games);
  }
};

TEST(ExportCommand, WritesTheDayItsGamesAndTheirPlayers) {
  SourceLeague league;
  const TransferOutcome outcome = league.Export({"95020002"});
  ASSERT_EQ(outcome.kind, Kind::Info) << outcome.message;
  EXPECT_EQ(outcome.fileName, "95020002.kvf");
  EXPECT_EQ(outcome.message,
            "Exported -> 95020002.kvf\r     05   Player\r     01   Competion Day(s)\r     12   Game(s)");

  // Reading the file back checks what was written, not just what the outcome claims.
  const auto contents = ReadTransferFile(league.dir.Path() / "95020002.kvf");
  ASSERT_TRUE(contents);
  ASSERT_EQ(contents->days.size(), 1u);
  EXPECT_EQ(contents->days[0].Number(), "95020002");
  ASSERT_EQ(contents->players.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(contents->players[i]->number, PlayerNumber(i + 1)) << "ascending numbers";
  ASSERT_EQ(contents->games.size(), 12u) << "the deleted game stays behind";
  EXPECT_EQ(contents->games[0].PlayerNumber(), PlayerNumber(5)) << "games in record order";
  EXPECT_EQ(contents->games[11].Score(), "111");
}

// The choice is unsorted and names one day twice. Each day must count once, which gives 12 + 1 =
// 13 games, and the lower number names the file.
TEST(ExportCommand, FileNameIsTheLowestChosenDayAndGamesFollowTheDays) {
  SourceLeague league;
  const TransferOutcome outcome = league.Export({"95020002", "95020001", "95020002"});
  ASSERT_EQ(outcome.kind, Kind::Info) << outcome.message;
  EXPECT_EQ(outcome.fileName, "95020001.kvf");
  EXPECT_EQ(outcome.counts.days, 2);
  EXPECT_EQ(outcome.counts.games, 13) << "each chosen day once";
  const auto contents = ReadTransferFile(league.dir.Path() / "95020001.kvf");
  ASSERT_TRUE(contents);
  EXPECT_EQ(contents->games[0].CompDayNumber(), "95020001");
}

TEST(ExportCommand, AGamePlayerWhoIsNoLongerActiveGetsAnEmptyEntry) {
  SourceLeague league;
  // The argument is an index from 0, so 2 is the third player. His games stay in the table and
  // still refer to him.
  league.players.DeletePlayer(2);  // 94011003
  const TransferOutcome outcome = league.Export({"95020002"});
  ASSERT_EQ(outcome.kind, Kind::Info);
  EXPECT_EQ(outcome.counts.players, 5) << "the empty entry counts as an entry";
  const auto contents = ReadTransferFile(league.dir.Path() / "95020002.kvf");
  ASSERT_TRUE(contents);
  // The empty entry keeps its place in the list, so the players after it do not move up.
  EXPECT_FALSE(contents->players[2]);
  EXPECT_TRUE(contents->players[3]);
}

// The file stores a capacity beside the games, and it is not the plain count: 25 games give 100,
// and 105 games give 110.
TEST(ExportCommand, GameListCapacityFollowsItsCount) {
  for (const auto& [games, capacity] : {std::pair{25, 100}, std::pair{105, 110}}) {
    SourceLeague league;
    league.AddDay("95020003", "12.02.1995");
    league.games.OpenForWrite();
    for (int g = 0; g < games; ++g)
      league.games.AppendRecord(Game("95020003", "1", PlayerNumber(1), 150).RecordOf());
    league.games.Close();
    ASSERT_EQ(league.Export({"95020003"}).counts.games, games);
    const std::vector<char> bytes = FileBytes(league.dir.Path() / "95020003.kvf");
    // What precedes the game list when the export holds exactly one player and one day. A second
    // player or day would shift this offset.
    const std::size_t gameList = 8 + 58 + 8 + 68;
    // The capacity occupies bytes 4 and 5 of the list's head, so the file must reach beyond both
    // before they are read.
    ASSERT_GT(bytes.size(), gameList + 6);
    // Low byte first. The casts keep a byte above 127 from turning negative where char is signed.
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[gameList + 4]) | static_cast<std::uint8_t>(bytes[gameList + 5]) << 8, capacity)
        << games << " games";
  }
}

TEST(ExportCommand, MoreGamesThanAListCanCountAreRefused) {
  SourceLeague league;
  league.AddDay("95020003", "12.02.1995");
  league.games.OpenForWrite();
  const GameRecord game = Game("95020003", "1", PlayerNumber(1), 150);
  // The <= is needed: it appends one game more than the limit.
  for (std::size_t g = 0; g <= kTransferMaxEntries; ++g) league.games.AppendRecord(game.RecordOf());
  league.games.Close();
  const TransferOutcome outcome = league.Export({"95020003"});
  EXPECT_EQ(outcome.kind, Kind::Error);
  EXPECT_NE(outcome.message.find("at most 32760"), std::string::npos) << outcome.message;
  EXPECT_FALSE(std::filesystem::exists(league.dir.Path() / "95020003.kvf"));
}

// The lowest day number becomes the file name, so it must have the form of a number before a path
// is built from it. Four of the samples have the right length of eight characters, so a check of
// the length alone would let them through.
TEST(ExportCommand, RefusesADayNumberThatWouldLeaveTheDirectory) {
  SourceLeague league;
  for (const char* number : {"../../ab", "..\\..\\ab", "95/20001", "9502000", "950200011", "9502 001", ".."}) {
    const TransferOutcome outcome = league.Export({number});
    EXPECT_EQ(outcome.kind, Kind::Error) << number;
    EXPECT_NE(outcome.message.find("cannot name a file"), std::string::npos) << outcome.message;
  }
  // With no day chosen there is no number to name the file.
  EXPECT_EQ(league.Export({}).kind, Kind::Error);
  EXPECT_FALSE(std::filesystem::exists(league.dir.Path() / "../../ab.kvf"));
  // Searches the whole directory tree, so a file under an unexpected name would be found too.
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(league.dir.Path()))
    files += entry.path().extension() == ".kvf";
  EXPECT_EQ(files, 0u);
}

TEST(ExportCommand, AFileThatCannotBeWrittenIsReported) {
  SourceLeague league;
  // The folder "missing" does not exist, and opening a file for writing does not create its
  // folder.
  const TransferOutcome outcome =
      ExportCommand({"95020002"}, league.dir.Path() / "missing", league.players, league.days, league.games);
  EXPECT_EQ(outcome.kind, Kind::Error);
  EXPECT_EQ(outcome.message, "Error writing file !");
}

// The bytes of a file exported from the source installation.
std::vector<char> ExportedBytes(std::vector<std::string> chosen) {
  // The source lives only inside this function, so its file must be read before the return removes
  // the directory. Its end also unsets KELVARO_TODAY, so call this before constructing a
  // TargetLeague, or the target loses its fixed date.
  SourceLeague source;
  const TransferOutcome outcome = source.Export(std::move(chosen));
  EXPECT_EQ(outcome.kind, Kind::Info);
  return FileBytes(source.dir.Path() / outcome.fileName);
}

struct TargetLeague : TestLeague {
  TargetLeague() : TestLeague("19950312") {}
  TransferOutcome Import(const std::vector<char>& bytes, const std::string& name = "95020002.kvf") {
    // The file lies beside DATEN, not in it, so writing it does not disturb a comparison of the
    // table files.
    WriteFileBytes(dir.Path() / name, bytes);
    return ImportCommand(dir.Path() / name, players, days, games);
  }
  // Returns the readable records in table order, whatever their deletion mark, so indexes in the
  // tests equal record positions.
  std::vector<GameRecord> AllGames() {
    std::vector<GameRecord> all;
    EXPECT_TRUE(games.Open());
    GameRecord game;
    char deleted = ' ';
    for (std::int32_t i = 0; i < games.RecordCount(); ++i)
      if (games.ReadGame(i, game, deleted)) all.push_back(game);
    games.Close();
    return all;
  }
};

TEST(ImportCommand, IntoAnEmptyInstallationEverythingGetsThisMonthsNumbers) {
  const std::vector<char> bytes = ExportedBytes({"95020002"});
  TargetLeague league;
  // Only the last extension is replaced in the message, and in lower case. The inner dot of the
  // name stays.
  const TransferOutcome outcome = league.Import(bytes, "Carried.Day.KVF");
  ASSERT_EQ(outcome.kind, Kind::Info) << outcome.message;
  EXPECT_EQ(outcome.message,
            "Imported <- Carried.Day.kvf\r     05   Player\r     01   Competion Day(s)\r     12   Game(s)");

  ASSERT_EQ(league.players.Count(), 5u);
  EXPECT_EQ(league.players.EntryAt(0).number, "95030001");
  EXPECT_EQ(league.players.EntryAt(4).number, "95030005");
  EXPECT_EQ(league.players.PlayerDisplayName("95030001"), "First1 Name1");
  EXPECT_EQ(league.days.CompDayDate("95030001"), "08.02.1995");
  const std::vector<GameRecord> games = league.AllGames();
  ASSERT_EQ(games.size(), 12u);
  for (std::size_t g = 0; g < games.size(); ++g) {
    // Adding 10001 and dropping the first digit pads the counter to four places: g = 11 gives
    // 10012, then "0012", hence 95030012.
    EXPECT_EQ(games[g].GameNumber(), "9503" + std::to_string(10001 + g).substr(1));
    EXPECT_EQ(games[g].CompDayNumber(), "95030001");
    // Follows each game to its player's name, since the numbers differ from those of the source.
    EXPECT_EQ(league.players.PlayerDisplayName(games[g].PlayerNumber()), "First" + std::to_string(5 - g % 5) + " Name" + std::to_string(5 - g % 5));
    EXPECT_EQ(games[g].Score(), std::to_string(100 + g)) << "scores as read";
  }
}

TEST(ImportCommand, PlayersAreMatchedByNameAndAddedOnlyOnce) {
  const std::vector<char> bytes = ExportedBytes({"95020002"});
  TargetLeague league;
  // The same name as the source's third player under another number. The match must go by name, so
  // four of the five players are new.
  league.AddPlayer("93010007", "First3", "Name3");
  ASSERT_EQ(league.Import(bytes).counts.players, 4);
  // The same file again: the players are all known by now, but days and games are not matched and
  // are added a second time.
  const TransferOutcome again = league.Import(bytes);
  EXPECT_EQ(again.counts.players, 0);
  EXPECT_EQ(again.counts.days, 1);
  EXPECT_EQ(again.counts.games, 12);
  EXPECT_EQ(league.players.Count(), 5u);
  const std::vector<GameRecord> games = league.AllGames();
  ASSERT_EQ(games.size(), 24u);
  // Game 2 of the source belongs to player 5 - 2 = 3. Index 14 is the same game from the second
  // import, as 12 + 2 = 14.
  EXPECT_EQ(games[2].PlayerNumber(), "93010007") << "the existing player's number";
  EXPECT_EQ(games[14].PlayerNumber(), "93010007");
  EXPECT_EQ(games[12].CompDayNumber(), "95030002") << "the second import is a new day";
  EXPECT_EQ(games[23].GameNumber(), "95030024");
}

TEST(ImportCommand, ARenumberedGameIsNeverMatchedAgain) {
  // The file's numbers are the numbers the import gives out, in the other
  // order: renumbering must not chain.
  TransferContents contents;
  PlayerEntry anna, otto;
  anna.number = "95030002", anna.firstname = "Anna", anna.name = "Berger";
  otto.number = "95030001", otto.firstname = "Otto", otto.name = "Kern";
  contents.players = {anna, otto};
  contents.days = {DayItem("95030002"), DayItem("95030001")};
  // Anna's 95030002 becomes 95030001, which is also Otto's old number. If the result were looked
  // up again, it would turn into 95030002 and her game would go to Otto. The day numbers are
  // crossed in the same way.
  contents.games = {Game("95030002", "1", "95030002", 180), Game("95030001", "1", "95030001", 150)};

  TargetLeague league;
  const TransferOutcome outcome = ImportContents(contents, "x.kvf", league.players, league.days, league.games);
  ASSERT_EQ(outcome.kind, Kind::Info) << outcome.message;
  const std::vector<GameRecord> games = league.AllGames();
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(league.players.PlayerDisplayName(games[0].PlayerNumber()), "Anna Berger");
  EXPECT_EQ(league.players.PlayerDisplayName(games[1].PlayerNumber()), "Otto Kern");
  EXPECT_EQ(games[0].CompDayNumber(), "95030001") << "the first day entry got the first number";
  EXPECT_EQ(games[1].CompDayNumber(), "95030002");
}

// A number from the file means nothing in the target unless the file also brings its entry. Such a
// reference is emptied, as it could otherwise point at an unrelated record that happens to have
// the same number.
TEST(ImportCommand, GamesWhosePlayerOrDayTheFileLacksKeepNoForeignNumber) {
  TransferContents contents;
  contents.days = {DayItem("95020002")};
  PlayerEntry anna;
  anna.number = "94011001", anna.firstname = "Anna", anna.name = "Berger";
  contents.players = {std::nullopt, anna};
  contents.games = {Game("95020002", "1", "94011003", 180),   // the empty entry's player
                    Game("95029999", "1", "94011001", 150)};  // a day not in the file

  TargetLeague league;
  league.AddPlayer("94011003", "Someone", "Else");  // the same number here is another player
  const TransferOutcome outcome = ImportContents(contents, "x.kvf", league.players, league.days, league.games);
  ASSERT_EQ(outcome.kind, Kind::Info) << outcome.message;
  EXPECT_EQ(outcome.counts.players, 1) << "the empty entry adds nobody";
  const std::vector<GameRecord> games = league.AllGames();
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].PlayerNumber(), "");
  EXPECT_EQ(games[0].CompDayNumber(), "95030001");
  // The existing player's number belongs to another month, so Anna gets the first number of 9503.
  EXPECT_EQ(games[1].PlayerNumber(), "95030001");
  EXPECT_EQ(games[1].CompDayNumber(), "");
}

TEST(ImportCommand, ADamagedFileChangesNothing) {
  std::vector<char> cut = ExportedBytes({"95020002"});
  // One missing byte at the very end must be enough to reject the file, although most of its
  // entries can still be read.
  cut.resize(cut.size() - 1);
  TargetLeague league;
  league.AddPlayer("93010007", "Anna", "Berger");
  // Taken after the player is added, so the comparison starts from tables that are not all empty.
  const auto before = TableFilesBytes();
  for (const std::vector<char>& bytes : {cut, std::vector<char>{'d', 'B', 'a', 's', 'e'}, std::vector<char>{}}) {
    const TransferOutcome outcome = league.Import(bytes);
    EXPECT_EQ(outcome.kind, Kind::DataError);
    EXPECT_EQ(outcome.message, "Error reading file");
  }
  EXPECT_EQ(ImportCommand(league.dir.Path() / "none.kvf", league.players, league.days, league.games).message,
            "Error reading file");
  EXPECT_EQ(TableFilesBytes(), before);
  EXPECT_EQ(league.players.Count(), 1u);
}

TEST(ImportCommand, AMonthWithoutFreeNumbersImportsNothing) {
  const std::vector<char> bytes = ExportedBytes({"95020002"});
  TargetLeague league;
  // 95039999 uses up the four-digit counter of this month for games. Players and days still have
  // free numbers, but they must not be imported without their games.
  testing::AppendGame(league.games, Game("93010001", "1", "93010001", 100, "95039999"));
  const auto before = TableFilesBytes();
  const TransferOutcome outcome = league.Import(bytes);
  EXPECT_EQ(outcome.kind, Kind::Error);
  EXPECT_NE(outcome.message.find("Nothing was imported"), std::string::npos) << outcome.message;
  EXPECT_EQ(TableFilesBytes(), before);
  EXPECT_EQ(league.players.Count(), 0u);
}

TEST(ImportCommand, ATableThatCannotBeWrittenImportsNothing) {
  const std::vector<char> bytes = ExportedBytes({"95020002"});
  // Set up by hand instead of through TestLeague, which constructs its tables at once and leaves
  // no moment to put a wrong file in place first.
  testing::TempDir dir;
  testing::FixedToday today("19950312");
  { DbfTable wrong(kGamesFileName, PlayerTable::Schema()); }  // a games file of another layout
  PlayerTable players;
  CompDayTable days;
  GameTable games;
  // Makes sure that the prepared file really is refused; otherwise the import would fail for
  // another reason or not at all.
  ASSERT_FALSE(games.Problem().empty());
  WriteFileBytes("in.kvf", bytes);
  const TransferOutcome outcome = ImportCommand("in.kvf", players, days, games);
  EXPECT_EQ(outcome.kind, Kind::Error);
  EXPECT_EQ(outcome.message, "Nothing was imported: DATEN\\GAMES.DBF cannot be written.");
  // Players and days have usable tables, so these counts show that nothing was written to them
  // before the games table was found unusable.
  EXPECT_EQ(players.Count(), 0u);
  EXPECT_EQ(days.RecordCount(), 0);
}

}  // namespace
}  // namespace kelvaro
