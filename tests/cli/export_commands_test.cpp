// csv and publish as a script runs them: what they refuse and what they
// leave behind then. (What they write is read back by tests/export.)
#include <gtest/gtest.h>
#include <unistd.h>

#include "base/data_folder.h"
#include "cli_league.h"

namespace kelvaro::testing {
namespace {

namespace fs = std::filesystem;

class ExportCommands : public CliLeague {};

TEST_F(ExportCommands, PublishWritesTheSiteAndSaysWhereItsStartPageIs) {
  // The blank in the folder's name must reach the tool as part of one argument and come back
  // unchanged in the path it prints.
  const ToolResult result = RunTool({"publish", "club site", "--title", "Kegelclub"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  // Dora is deleted and gets no page. Carl does get one, although his only game is deleted, so
  // three player pages are expected.
  EXPECT_EQ(result.out, "The website has 2 competition day pages and 3 player pages; its start page is " +
                            (fs::current_path() / "club site/index.html").string() + "\n");
  EXPECT_TRUE(fs::exists("club site/player-95010003.html"));
  EXPECT_EQ(RunTool({"publish", "club site"}).exitCode, 0);  // and again over it
}

TEST_F(ExportCommands, PublishRefusesAFileAFolderItCannotWriteAndAFolderInUse) {
  // One known byte, compared again after the run to show that the refusal left the file alone.
  WriteFileBytes("site", {'x'});
  ToolResult result = RunTool({"publish", "site"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, (fs::current_path() / "site").string() + " is a file, not a folder; choose a folder for the website.\n");
  EXPECT_EQ(FileBytes("site"), std::vector<char>{'x'});

  // Root may write into any folder of a disk, but not into /sys.
  fs::path readOnly = "/sys";
  if (::geteuid() != 0) {
    readOnly = fs::current_path() / "locked";
    fs::create_directory(readOnly);
    // Without the write bit the folder can be entered and listed, but nothing can be created in
    // it.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
  }
  result = RunTool({"publish", readOnly.string()});
  EXPECT_EQ(result.exitCode, 1);
  // Tests only how the message begins: the reason after the colon comes from the system and may
  // differ between /sys and the locked folder.
  EXPECT_EQ(result.err.rfind("Cannot write into the folder " + readOnly.string() + ": ", 0), 0u) << result.err;

  {
    // Holds the data folder as a running program would, until the end of this block. The state is
    // asserted first, since otherwise the refusals below would prove nothing.
    const DataFolder program;
    ASSERT_EQ(program.GetState(), DataFolder::State::Taken);
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"publish", "web"},
                                                      std::vector<std::string>{"csv", "games", "--output", "g.csv"}}) {
      result = RunTool(arguments);
      EXPECT_EQ(result.exitCode, 1);
      EXPECT_NE(result.err.find("Kelvaro is already running on the data folder"), std::string::npos) << result.err;
    }
  }
  // The refusal must come before any output is begun, so neither the folder nor the file may
  // exist.
  EXPECT_FALSE(fs::exists("web"));
  EXPECT_FALSE(fs::exists("g.csv"));
}

TEST_F(ExportCommands, AFileThatCannotBeWrittenIsAnErrorNamingIt) {
  // The missing parent folders are not created for the user; the path is named as it was typed.
  const ToolResult result = RunTool({"csv", "players", "--output", "no/such/folder/players.csv"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "Cannot write no/such/folder/players.csv: No such file or directory.\n");
}

TEST(ExportHelp, TheHelpNamesTheListsAndTheWebsite) {
  const TempDir dir;
  const ToolResult tool = RunTool({"--help"});
  // The line break and two blanks before the name match an entry of the command list, not a
  // mention of the word within a sentence.
  for (const char* command : {"\n  csv ", "\n  publish "}) EXPECT_NE(tool.out.find(command), std::string::npos) << command;
  const ToolResult csv = RunTool({"csv", "--help"});
  for (const char* kind : {"players", "days", "games", "stats", "top20", "ranking", "day", "daystats"})
    EXPECT_NE(csv.out.find(std::string("\n  ") + kind + " "), std::string::npos) << kind;
  const ToolResult publish = RunTool({"publish", "--help"});
  for (const char* option : {"DIR", "--title TEXT", "--all"}) EXPECT_NE(publish.out.find(option), std::string::npos);
}

}  // namespace
}  // namespace kelvaro::testing
