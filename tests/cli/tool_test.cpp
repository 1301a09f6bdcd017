// The tool as a whole: its command line, its help, its errors, the data
// folder it works on and the lock it shares with the program.
#include <gtest/gtest.h>

#include <QString>

#include "base/data_folder.h"
#include "cli_league.h"

namespace kelvaro::testing {
namespace {

using Lines = std::vector<std::string>;
using Arguments = std::vector<std::string>;

// GoogleTest names a suite after its fixture class, so this empty subclass makes the tests report
// as Tool while keeping the setup of CliLeague.
class Tool : public CliLeague {};

// Exit status 2 stands for a command line that cannot be parsed: no command, an unknown one, a
// missing or surplus argument, or an option without its value. The tests below expect 1 where the
// line parses but the work fails, so a script can tell the two apart.
TEST_F(Tool, ACommandLineThatDoesNotParseIsAUsageError) {
  for (const Arguments& arguments : {Arguments{}, Arguments{"nonsense"}, Arguments{"stats"}, Arguments{"day"},
                                     Arguments{"export"}, Arguments{"import"}, Arguments{"info", "--bogus"},
                                     Arguments{"stats", "95010001", "95010002"}, Arguments{"info", "--data"},
                                     Arguments{"ranking", "--player"}}) {
    const ToolResult result = RunTool(arguments);
    // Calling front() on an empty vector is undefined, so the run without arguments needs a label
    // of its own.
    const std::string shown = arguments.empty() ? "(nothing)" : arguments.front();
    EXPECT_EQ(result.exitCode, 2) << shown;
    EXPECT_EQ(result.out, "") << shown;
    EXPECT_NE(result.err.find("Run with --help for more information."), std::string::npos) << result.err;
  }
}

TEST_F(Tool, ANumberOrNameNoRecordHasIsAnError) {
  struct Case {
    Arguments arguments;
    std::string message;
  };
  const Case cases[] = {
      {{"stats", "99999999"}, "There is no player with the number 99999999."},
      {{"stats", "95010004"}, "There is no player with the number 95010004."},  // deleted
      {{"stats", "Anna"}, "There is no player with the number Anna."},
      {{"day", "95039999"}, "There is no competition day with the number 95039999."},
      {{"export", "95030001", "x"}, "There is no competition day with the number x."},
      {{"ranking", "--player", "Dora Ems"}, "There is no player named \"Dora Ems\"."},
  };
  for (const Case& c : cases) {
    const ToolResult result = RunTool(c.arguments);
    EXPECT_EQ(result.exitCode, 1) << c.message;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.message + "\n");
  }
  // The export case names an existing day before the unknown x; a failing export must not leave
  // the file of that day behind.
  EXPECT_FALSE(std::filesystem::exists("95030001.kvf"));
}

TEST(ToolHelp, TheToolAndEachCommandHaveHelpWithoutNeedingAFolder) {
  const TempDir dir;  // its DATEN holds no tables
  const ToolResult tool = RunTool({"--help"});
  EXPECT_EQ(tool.exitCode, 0);
  EXPECT_EQ(tool.err, "");
  EXPECT_NE(tool.out.find("Usage: kelvaro-cli [OPTIONS] SUBCOMMAND"), std::string::npos) << tool.out;
  EXPECT_NE(tool.out.find("--data DIR"), std::string::npos);
  for (const char* command : {"info", "validate", "export", "import", "stats", "top20", "ranking", "day"}) {
    // The line break, the indent and the space after the name tie the match to an entry of the
    // command list, so the same word inside a sentence or a longer name does not count.
    EXPECT_NE(tool.out.find(std::string("\n  ") + command + " "), std::string::npos) << command;
    const ToolResult help = RunTool({command, "--help"});
    EXPECT_EQ(help.exitCode, 0) << command;
    EXPECT_NE(help.out.find(std::string("Usage: kelvaro-cli ") + command), std::string::npos) << help.out;
  }
  EXPECT_NE(RunTool({"ranking", "--help"}).out.find("--player NAME"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_empty("DATEN"));
}

TEST_F(Tool, OutputThatCannotBeWrittenIsAFailure) {
  // /dev/full fails every write as a full disk does: a list redirected
  // there is cut short, which a script must learn from the exit status.
  for (const Arguments& arguments : {Arguments{"info"}, Arguments{"csv", "games"}, Arguments{"stats", "95010001"},
                                     Arguments{"export", "95030001"}}) {
    // RunToolWithOutput does not read the output back, so result.out stays empty here and only the
    // exit status and the error text can show the failure.
    const ToolResult result = RunToolWithOutput(arguments, "/dev/full");
    EXPECT_EQ(result.exitCode, 1) << arguments.front();
    EXPECT_EQ(result.err, "The standard output cannot be written: the disk is full; what it shows is not whole.\n")
        << arguments.front();
  }
  // The same commands with somewhere to write to succeed.
  EXPECT_EQ(RunToolWithOutput({"info"}, "/dev/null").exitCode, 0);
}

TEST_F(Tool, ASecondProgramOnTheSameFolderIsRefused) {
  const std::vector<std::vector<char>> before = TableBytes();
  {
    const DataFolder program;  // the program's lock on DATEN
    // Without the lock held here the refusals below would prove nothing, hence an assertion that
    // ends the test.
    ASSERT_EQ(program.GetState(), DataFolder::State::Taken);
    // No x.kvf is made in this test: the import must report the lock, not the file it cannot find.
    for (const Arguments& arguments : {Arguments{"info"}, Arguments{"validate"}, Arguments{"import", "x.kvf"}}) {
      const ToolResult result = RunTool(arguments);
      EXPECT_EQ(result.exitCode, 1);
      EXPECT_EQ(result.out, "");
      EXPECT_NE(result.err.find("Kelvaro is already running on the data folder"), std::string::npos) << result.err;
    }
  }
  EXPECT_EQ(TableBytes(), before);
  // The end of the block destroyed `program` and released its lock, so the command refused above
  // now succeeds.
  EXPECT_EQ(RunTool({"info"}).exitCode, 0);
  // The tool gives its lock back, so that the program can start.
  EXPECT_FALSE(std::filesystem::exists("DATEN/kelvaro.lock"));
  // The temporary takes the lock and drops it at the end of this statement.
  EXPECT_EQ(DataFolder().GetState(), DataFolder::State::Taken);
}

TEST_F(Tool, ADamagedTableIsAnErrorNamingTheFileAndNothingIsWritten) {
  WriteFileBytes("DATEN/GAMES.DBF", {'j', 'u', 'n', 'k'});
  // Taken after the damage, so the comparison at the end also covers the junk bytes: the tool may
  // neither repair nor replace them.
  const std::vector<std::vector<char>> before = TableBytes();
  const ToolResult result = RunTool({"validate"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  const std::string path = (std::filesystem::current_path() / "DATEN/GAMES.DBF").string();
  // rfind with position 0 can match only at the start, so this tests a prefix and leaves the rest
  // of the message open.
  EXPECT_EQ(result.err.rfind("The table " + path + " is not a readable dBase table", 0), 0u) << result.err;
  EXPECT_EQ(TableBytes(), before);
}

TEST_F(Tool, AMissingFolderOrTableIsAnErrorAndNothingIsCreated) {
  const std::string here = std::filesystem::current_path().string();
  // The option stands before the command here and after it in the next test; both places must
  // work. The relative name comes back in the message as a full path.
  ToolResult result = RunTool({"--data", "nowhere", "info"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "There is no data folder " + here + "/nowhere.\n");
  EXPECT_FALSE(std::filesystem::exists("nowhere"));

  std::filesystem::create_directory("empty");
  result = RunTool({"--data", "empty", "top20"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "The data folder " + here +
                            "/empty holds no PLAYER.DBF, COMPDAY.DBF, GAMES.DBF; kelvaro-cli creates no tables.\n");
  EXPECT_TRUE(std::filesystem::is_empty("empty"));

  // The working directory instead of its data folder.
  result = RunTool({"--data", ".", "info"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("Did you mean --data " + here + "/DATEN?"), std::string::npos) << result.err;

  // With one table gone the message lists that one alone, where the empty folder above got all
  // three names.
  std::filesystem::remove("DATEN/GAMES.DBF");
  result = RunTool({"info"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "The data folder " + here + "/DATEN holds no GAMES.DBF; kelvaro-cli creates no tables.\n");
  EXPECT_FALSE(std::filesystem::exists("DATEN/GAMES.DBF"));
}

TEST_F(Tool, AnyFolderWorksAndNamesCopiedFromADosDiskAreFound) {
  std::filesystem::create_directory("club");
  std::filesystem::rename("DATEN", "club/daten");
  // Only this table is renamed, so the folder mixes upper and lower case. On a file system that
  // tells them apart the tool has to search without regard to case, and it reports the name as
  // found on the disk.
  std::filesystem::rename("club/daten/GAMES.DBF", "club/daten/games.dbf");
  const ToolResult result = RunTool({"info", "--data", "club/daten"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  const Lines lines = result.Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Data folder " + (std::filesystem::current_path() / "club/daten").string());
  EXPECT_EQ(lines[3], "games.dbf: 7 records, 6 active, 1 deleted");

  // Without --data the folder "daten" of the working directory is the one.
  std::filesystem::current_path("club");
  // The spawned tool inherits the working directory of the test, which is now "club".
  EXPECT_EQ(RunTool({"top20"}).Lines().size(), 7u);
  // The working directory belongs to the whole process, so it is put back for whatever runs after
  // this.
  std::filesystem::current_path("..");
}

}  // namespace
}  // namespace kelvaro::testing
