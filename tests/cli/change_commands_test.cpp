// The commands that write: validate, export and import.
#include <gtest/gtest.h>

#include "cli_league.h"
#include "records/slot_text.h"
#include "transfer/transfer_file.h"

namespace kelvaro::testing {
namespace {

using Lines = std::vector<std::string>;

class ChangeCommands : public CliLeague {};

TEST_F(ChangeCommands, ValidateCorrectsTheWrongScoresAndTellsHowMany) {
  // The fixture holds seven games at indexes 0 to 6, so this one gets index 7, which is read back
  // below. Its stored score of 123 is the only wrong one.
  AppendGame(league.games, GameScoring(123, "95010003", "95030002", "2"));  // its frames give 90
  const ToolResult first = RunTool({"validate"});
  EXPECT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(first.Lines(), (Lines{"Database validated", "1 Score(s) corrected"}));

  GameTable games;
  games.Open();
  std::string score;
  ASSERT_TRUE(games.ReadField(7, "Score", score));
  EXPECT_EQ(score, "90");
  games.Close();
  // A second run that corrects nothing shows that the first one wrote its result to the table and
  // that validating twice is harmless to the scores.
  EXPECT_EQ(RunTool({"validate"}).Lines(), (Lines{"Database validated", "0 Score(s) corrected"}));
}

// Dates that no calendar has, written by an old installation, are read as
// they are and left alone by the validation.
TEST_F(ChangeCommands, ImpossibleStoredDatesAreReadAsTheyAreAndValidationKeepsThem) {
  league.AddPlayer("95010005", "Eva", "Moser");
  PlayerEntry eva = *league.players.FindPlayerEntry("95010005");
  eva.born = "31.02.1980";
  league.players.UpdatePlayer(3, eva);
  league.AddDay("95030003", "99.99.1995");
  AddGame(kSpares, "95010005", "95030003", "1");

  PlayerTable players;
  CompDayTable days;
  EXPECT_EQ(players.FindPlayerEntry("95010005")->born, "31.02.1980");
  EXPECT_EQ(days.CompDayDate("95030003"), "99.99.1995");

  // Taken after the last change to the league, so that a difference can only come from the tool.
  // The games table is left out of the comparison below, since a validation marks it as changed
  // even when no score was wrong.
  const std::vector<std::vector<char>> before = TableBytes();
  const ToolResult validated = RunTool({"validate"});
  EXPECT_EQ(validated.exitCode, 0) << validated.err;
  const std::vector<std::vector<char>> after = TableBytes();
  EXPECT_EQ(after[0], before[0]) << "PLAYER.DBF byte for byte";
  EXPECT_EQ(after[1], before[1]) << "COMPDAY.DBF byte for byte";
  EXPECT_EQ(RunTool({"day", "95030003"}).exitCode, 0);
}

TEST_F(ChangeCommands, ExportWritesTheDaysIntoAFileNamedByTheLowestNumber) {
  // The higher number is given first, so a file named after the first argument would fail here.
  const ToolResult result = RunTool({"export", "95030002", "95030001"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // Anna and Jörg; both days; their six active games.
  EXPECT_EQ(result.Lines(), (Lines{"Exported -> 95030001.kvf", "     02   Player", "     02   Competion Day(s)",
                                   "     06   Game(s)"}));
  // Read back from the file, so that the counts the tool printed are checked against what it
  // wrote. Carl's only game is deleted, which keeps both the game and Carl himself out: 4 + 2
  // games and two players.
  const std::optional<TransferContents> contents = ReadTransferFile("95030001.kvf");
  ASSERT_TRUE(contents);
  EXPECT_EQ(contents->days.size(), 2u);
  EXPECT_EQ(contents->players.size(), 2u);
  EXPECT_EQ(contents->games.size(), 6u);
}

TEST_F(ChangeCommands, ImportAddsTheDaysAndGamesWithNewNumbersAndFindsThePlayersByName) {
  ASSERT_EQ(RunTool({"export", "95030001"}).exitCode, 0);
  // The day is here already: only --again imports it once more.
  const ToolResult result = RunTool({"import", "--again", "95030001.kvf"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // No player is added, because Anna and Jörg are found in the table; the four games are those of
  // 05.03.1995.
  EXPECT_EQ(result.Lines(), (Lines{"Imported <- 95030001.kvf", "     00   Player", "     01   Competion Day(s)",
                                   "     04   Game(s)"}));

  const Lines info = RunTool({"info"}).Lines();
  ASSERT_EQ(info.size(), 4u);
  // The fixture's two days and the imported one. For the games, 7 + 4 give 11 records, and the one
  // deleted before stays deleted.
  EXPECT_EQ(info[2], "COMPDAY.DBF: 3 records, 3 active, 0 deleted");
  EXPECT_EQ(info[3], "GAMES.DBF: 11 records, 10 active, 1 deleted");
  // The imported day is the next number of the month, with the same games
  // of the same players.
  EXPECT_EQ(RunTool({"day", "95030003"}).out, RunTool({"day", "95030001"}).out);
}

TEST_F(ChangeCommands, ImportNamesAFileWithLettersBeyondAscii) {
  ASSERT_EQ(RunTool({"export", "95030002"}).exitCode, 0);
  // Renamed after the export, because the tool chooses the name of its file itself. The option
  // follows the file name here and precedes it in the test above, so both orders are covered.
  std::filesystem::rename("95030002.kvf", "März.kvf");
  const ToolResult result = RunTool({"import", "März.kvf", "--again"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  ASSERT_FALSE(result.Lines().empty());
  EXPECT_EQ(result.Lines().front(), "Imported <- März.kvf");
}

// What the import is given and refuses with "Error reading file".
struct BadFile {
  // Also the last part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  // Puts the bad file at the given path, or nothing at all for the case of a missing file.
  std::function<void(const std::filesystem::path&)> make;
};

// Found by GoogleTest through the namespace of BadFile; without it a failure would show the
// parameter as raw bytes.
void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }

class ImportOfABadFile : public ChangeCommands, public ::testing::WithParamInterface<BadFile> {};

TEST_P(ImportOfABadFile, FailsAndLeavesTheTablesByteForByte) {
  const std::filesystem::path file = "bad.kvf";
  // Runs before the tables are read, so that an export made on the way to the bad file is no part
  // of the comparison.
  GetParam().make(file);
  const std::vector<std::vector<char>> before = TableBytes();

  const ToolResult result = RunTool({"import", file.string()});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "Error reading file\n");
  EXPECT_EQ(TableBytes(), before);
}

// Returns void because the ASSERT macros need that.
void CutExport(const std::filesystem::path& file) {
  ASSERT_EQ(RunTool({"export", "95030001"}).exitCode, 0);
  std::vector<char> bytes = FileBytes("95030001.kvf");
  // The games come last in the file, so the fourth game is left one byte short of its 86 and the
  // list no longer matches its count.
  bytes.pop_back();
  WriteFileBytes(file, bytes);
}

// An export of day 95030001 whose date the file then holds as `stored`.
void ExportWithTheDate(const std::filesystem::path& file, const char* stored) {
  ASSERT_EQ(RunTool({"export", "95030001"}).exitCode, 0);
  std::optional<TransferContents> contents = ReadTransferFile("95030001.kvf");
  ASSERT_TRUE(contents);
  // Only the date slot changes, so the file still parses as a whole; the import has to refuse it
  // for the date, which SanitiseTransferContents checks.
  SetSlotText(contents->days[0].bytes, CompDayItem::kDate, 9, stored);
  ASSERT_TRUE(WriteTransferFile(file, *contents));
}

// The first four cases fail as files, the last three for their date. "19950231" has eight digits
// but is no day of the calendar, "1.3.2024" has eight characters but not only digits, and the
// empty one has none.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImportOfABadFile,
    ::testing::Values(BadFile{"Missing", [](const std::filesystem::path&) {}},
                      BadFile{"Empty", [](const std::filesystem::path& f) { WriteFileBytes(f, {}); }},
                      BadFile{"Text", [](const std::filesystem::path& f) { WriteFileBytes(f, {'n', 'o', '\n'}); }},
                      BadFile{"CutShort", CutExport},
                      BadFile{"DayOf31February", [](const std::filesystem::path& f) { ExportWithTheDate(f, "19950231"); }},
                      BadFile{"DayOfAShortDate", [](const std::filesystem::path& f) { ExportWithTheDate(f, "1.3.2024"); }},
                      BadFile{"DayWithoutADate", [](const std::filesystem::path& f) { ExportWithTheDate(f, ""); }}),
    [](const ::testing::TestParamInfo<BadFile>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace kelvaro::testing
