// What keeps the data safe from the command line: a day imported twice
// caught, backups and their restore, one lock per folder whatever its
// spelling, and an import killed at any moment.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <QString>
#include <chrono>
#include <cstring>
#include <memory>
#include <random>
#include <thread>

#include "backups/backups.h"
#include "base/data_folder.h"
#include "cli_league.h"
#include "transfer/transfer_file.h"

namespace kelvaro::testing {
namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

class SafetyCommands : public CliLeague {
 protected:
  // The name of the one backup made by the last command.
  static std::string OnlyBackup() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator("DATEN/backup")) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names.size(), 1u);
    return names.empty() ? "" : names.front();
  }
};

TEST_F(SafetyCommands, AFileImportedTwiceIsRefusedUnlessGivenAgain) {
  ASSERT_EQ(RunTool({"export", "95030001", "95030002"}).exitCode, 0);
  const std::vector<std::vector<char>> before = TableBytes();
  const ToolResult refused = RunTool({"import", "95030001.kvf"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err,
            "Nothing was imported: 2 of the 2 competition days in this file are already here (05.03.1995, "
            "10.03.1995). Give --again to import them again.\n");
  EXPECT_EQ(TableBytes(), before);
  EXPECT_FALSE(fs::exists("DATEN/backup")) << "nothing written, not even a backup";

  const ToolResult again = RunTool({"import", "--again", "95030001.kvf"});
  EXPECT_EQ(again.exitCode, 0) << again.err;
  EXPECT_EQ(again.Lines(), (Lines{"Imported <- 95030001.kvf", "     00   Player", "     02   Competion Day(s)",
                                  "     06   Game(s)"}));
}

TEST_F(SafetyCommands, AFileWithOneDayHereAndOneNewIsRefusedWhole) {
  ASSERT_EQ(RunTool({"export", "95030001", "95030002"}).exitCode, 0);
  // The second day here loses a game: the file's 10.03.1995 is no longer the same day.
  DeleteGame(league.games, 5);
  const ToolResult refused = RunTool({"import", "95030001.kvf"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.err,
            "Nothing was imported: 1 of the 2 competition days in this file are already here (05.03.1995). Give "
            "--again to import them again.\n");
}

TEST_F(SafetyCommands, ABackupIsListedAndRestoredByteForByte) {
  EXPECT_EQ(RunTool({"backups"}).out, "No backups.\n");
  const std::vector<std::vector<char>> original = TableBytes();
  const ToolResult made = RunTool({"backup"});
  ASSERT_EQ(made.exitCode, 0) << made.err;
  const std::string name = OnlyBackup();
  EXPECT_EQ(made.out, "Backed up into " + (fs::current_path() / "DATEN/backup" / name).string() +
                          ": backup: 3 players, 2 competition days, 6 games\n");
  for (const char* table : {"PLAYER.DBF", "COMPDAY.DBF", "GAMES.DBF"})
    EXPECT_EQ(FileBytes(fs::path("DATEN/backup") / name / table), FileBytes(fs::path("DATEN") / table)) << table;

  std::this_thread::sleep_for(std::chrono::milliseconds(1100));  // the next backup gets a name of its own second
  ASSERT_EQ(RunTool({"validate"}).exitCode, 0);
  AppendGame(league.games, GameOf(kPerfect, "95010001", "95030002", "2"));
  const std::vector<std::vector<char>> changed = TableBytes();
  ASSERT_NE(changed, original);

  const Lines listed = RunTool({"backups"}).Lines();
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_NE(listed[0].find("  validate: 3 players, 2 competition days, 6 games"), std::string::npos) << listed[0];
  EXPECT_EQ(listed[1].substr(0, name.size() + 2), name + "  ");
  EXPECT_NE(listed[1].find("  backup: 3 players"), std::string::npos) << listed[1];

  const ToolResult restored = RunTool({"restore", name});
  ASSERT_EQ(restored.exitCode, 0) << restored.err;
  EXPECT_EQ(TableBytes(), original);
  // The tables of that moment were saved first: the restore can be undone.
  const std::size_t at = restored.out.find("in backup ") + 10;
  const std::string saved = restored.out.substr(at, restored.out.size() - at - 2);
  EXPECT_EQ(restored.out, "Restored " + name + "; the tables as they were are in backup " + saved + ".\n");
  ASSERT_EQ(RunTool({"restore", saved}).exitCode, 0);
  EXPECT_EQ(TableBytes(), changed);
}

// A folder kept for a group of secretaries stays theirs: the copies keep
// the tables' permissions, and a table put back keeps those of the table it
// replaces.
TEST_F(SafetyCommands, BackupAndRestoreKeepTheTablesPermissions) {
  const auto permissions = [](const fs::path& file) { return fs::status(file).permissions() & fs::perms::all; };
  constexpr fs::perms kGroupWrites = fs::perms(0660);
  constexpr fs::perms kOwnerOnly = fs::perms(0600);
  fs::permissions("DATEN/PLAYER.DBF", kGroupWrites);
  fs::permissions("DATEN/GAMES.DBF", kGroupWrites);
  ASSERT_EQ(RunTool({"backup"}).exitCode, 0);
  const fs::path backup = fs::path("DATEN/backup") / OnlyBackup();
  EXPECT_EQ(permissions(backup / "PLAYER.DBF"), kGroupWrites);
  EXPECT_EQ(permissions(backup / "GAMES.DBF"), kGroupWrites);

  fs::permissions("DATEN/GAMES.DBF", kOwnerOnly);
  ASSERT_EQ(RunTool({"restore", backup.filename().string()}).exitCode, 0);
  EXPECT_EQ(permissions("DATEN/PLAYER.DBF"), kGroupWrites);
  EXPECT_EQ(permissions("DATEN/GAMES.DBF"), kOwnerOnly) << "the permissions it had just before";
}

TEST_F(SafetyCommands, ADamagedBackupIsListedSoAndCannotBeRestored) {
  ASSERT_EQ(RunTool({"backup"}).exitCode, 0);
  const std::string name = OnlyBackup();
  std::vector<char> games = FileBytes(fs::path("DATEN/backup") / name / "GAMES.DBF");
  games[games.size() - 2] ^= 1;
  WriteFileBytes(fs::path("DATEN/backup") / name / "GAMES.DBF", games);
  const std::vector<std::vector<char>> before = TableBytes();

  EXPECT_NE(RunTool({"backups"}).out.find("backup: damaged (GAMES.DBF does not match the manifest)"), std::string::npos);
  const ToolResult restored = RunTool({"restore", name});
  EXPECT_EQ(restored.exitCode, 1);
  EXPECT_EQ(restored.err,
            "The backup " + name + " cannot be restored: GAMES.DBF does not match the manifest.\n");
  EXPECT_EQ(TableBytes(), before);
  for (const char* wrong : {"20240101-000000", "../DATEN", "x"})
    EXPECT_EQ(RunTool({"restore", wrong}).err, std::string("There is no backup ") + wrong + ".\n");
}

TEST_F(SafetyCommands, TheLastTenBackupsAreKept) {
  fs::create_directories("DATEN/backup");
  for (int day = 10; day < 22; ++day) fs::create_directory("DATEN/backup/200101" + std::to_string(day) + "-120000");
  fs::create_directory("DATEN/backup/mine");  // not of the pattern: left alone
  ASSERT_EQ(RunTool({"backup"}).exitCode, 0);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator("DATEN/backup")) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names.size(), 11u);
  EXPECT_EQ(names.front(), "20010113-120000") << "the three oldest went";
  EXPECT_EQ(names.back(), "mine");
}

TEST_F(SafetyCommands, TheTablesNeedNotOpenToBeRestored) {
  ASSERT_EQ(RunTool({"backup"}).exitCode, 0);
  const std::vector<std::vector<char>> good = TableBytes();
  WriteFileBytes("DATEN/GAMES.DBF", {'j', 'u', 'n', 'k'});
  ASSERT_EQ(RunTool({"info"}).exitCode, 1);
  const ToolResult restored = RunTool({"restore", OnlyBackup()});
  ASSERT_EQ(restored.exitCode, 0) << restored.err;
  EXPECT_EQ(TableBytes(), good);
}

// A '\' in --data is a character of the folder's name, as everywhere on
// Linux: the tool locks and writes x\y/DATEN, never x/y/DATEN beside it.
TEST_F(SafetyCommands, ABackslashInTheDataFolderIsPartOfItsName) {
  ASSERT_EQ(RunTool({"export", "95030001"}).exitCode, 0);
  for (const char* folder : {"x\\y", "x/y"}) {
    fs::create_directories(folder);
    fs::copy("DATEN", fs::path(folder) / "DATEN");
  }
  const std::vector<char> beside = FileBytes("x/y/DATEN/GAMES.DBF");
  const DataFolder program(QString("x/y/DATEN"), DataFolder::Missing::Refuse);  // the program on x/y/DATEN
  ASSERT_EQ(program.GetState(), DataFolder::State::Taken);

  const ToolResult result = RunTool({"--data", "x\\y/DATEN", "import", "--again", "95030001.kvf"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(FileBytes("x/y/DATEN/GAMES.DBF"), beside) << "the other folder is untouched";
  EXPECT_NE(FileBytes("x\\y/DATEN/GAMES.DBF"), beside);
  EXPECT_TRUE(fs::exists("x\\y/DATEN/backup"));
  EXPECT_NE(RunTool({"--data", "x/y/DATEN", "info"}).err.find("already running"), std::string::npos);
}

TEST_F(SafetyCommands, AFolderThatIsALinkLoopIsASentence) {
  fs::create_symlink("loop", "loop");
  const ToolResult result = RunTool({"--data", "loop", "info"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "The data folder " + (fs::current_path() / "loop").string() +
                            " cannot be reached: Too many levels of symbolic links.\n");
}

// A lock file left empty by a kill while it was written does not wedge the
// folder: once it is 5 seconds old the next run takes it over.
TEST_F(SafetyCommands, AnOldEmptyLockIsTakenOver) {
  WriteFileBytes("DATEN/kelvaro.lock", {});
  const auto old = fs::last_write_time("DATEN/kelvaro.lock") - std::chrono::seconds(10);
  fs::last_write_time("DATEN/kelvaro.lock", old);
  const ToolResult result = RunTool({"info"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_FALSE(fs::exists("DATEN/kelvaro.lock"));
}

// A real full disk: the data folder is a small tmpfs that holds the tables
// and their backup but not the 792 games of the file. Needs root (to mount).
TEST_F(SafetyCommands, AnImportOntoAFullDiskImportsNothing) {
  TransferContents big;
  CompDayItem day;
  day.SetNumber("95040001");
  std::memcpy(day.bytes.data() + CompDayItem::kDate, "19950401", 8);
  big.days.push_back(day);
  for (int p = 0; p < 66; ++p) {
    PlayerEntry player{"9504" + std::to_string(1000 + p), "Name" + std::to_string(p), "First", "", 1, 0};
    big.players.push_back(player);
    for (int g = 0; g < 12; ++g) big.games.push_back(GameOf(kSpares, player.number, "95040001", std::to_string(g % 3 + 1)));
  }
  ASSERT_TRUE(WriteTransferFile("big.kvf", big));

  fs::create_directories("club/DATEN");
  if (::mount("tmpfs", "club/DATEN", "tmpfs", 0, "size=1m") != 0)
    GTEST_SKIP() << "needs a tmpfs mount (as root): " << std::strerror(errno);
  const std::unique_ptr<const char, void (*)(const char*)> mounted("club/DATEN", [](const char* path) {
    ::umount2(path, MNT_DETACH);
  });
  for (const char* table : {"PLAYER.DBF", "COMPDAY.DBF", "GAMES.DBF"}) fs::copy(fs::path("DATEN") / table, "club/DATEN");
  // Room for what is there, the backup and the journal, and a page more.
  struct statvfs disk{};
  ASSERT_EQ(::statvfs("club/DATEN", &disk), 0);
  const unsigned long used = (disk.f_blocks - disk.f_bfree) * disk.f_frsize;
  const std::string size = "size=" + std::to_string(used + 6 * 4096);
  ASSERT_EQ(::mount(nullptr, "club/DATEN", nullptr, MS_REMOUNT, size.c_str()), 0) << std::strerror(errno);
  const std::vector<char> games = FileBytes("club/DATEN/GAMES.DBF");
  const std::vector<char> players = FileBytes("club/DATEN/PLAYER.DBF");

  const ToolResult result = RunTool({"--data", "club/DATEN", "import", "big.kvf"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err.rfind("Nothing was imported: ", 0), 0u) << result.err;
  EXPECT_NE(result.err.find("(the disk is full)"), std::string::npos) << result.err;
  EXPECT_EQ(FileBytes("club/DATEN/GAMES.DBF"), games);
  EXPECT_EQ(FileBytes("club/DATEN/PLAYER.DBF"), players);
  EXPECT_FALSE(fs::exists("club/DATEN/kelvaro.journal"));
  EXPECT_EQ(RunTool({"--data", "club/DATEN", "info"}).exitCode, 0);
}

// kill -9 at random moments of an import with its backup, as a user's
// impatience would: after each, the next run finds all of it or none.
TEST_F(SafetyCommands, AnImportKilledAtRandomMomentsLeavesAllOfItOrNone) {
  ASSERT_EQ(RunTool({"export", "95030001", "95030002"}).exitCode, 0);
  const std::vector<std::vector<char>> before = TableBytes();
  fs::copy("DATEN", "pristine", fs::copy_options::recursive);
  const auto started = std::chrono::steady_clock::now();
  ASSERT_EQ(RunTool({"import", "--again", "95030001.kvf"}).exitCode, 0);
  const auto length = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
  const std::vector<std::vector<char>> after = TableBytes();

  std::mt19937 random(11);
  int none = 0, all = 0;
  for (int run = 0; run < 25; ++run) {
    fs::remove_all("DATEN");
    fs::copy("pristine", "DATEN", fs::copy_options::recursive);
    const pid_t child = SpawnTool({"import", "--again", "95030001.kvf"});
    std::this_thread::sleep_for(std::chrono::microseconds(random() % (length.count() + 1)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const ToolResult next = RunTool({"info"});
    ASSERT_EQ(next.exitCode, 0) << next.err;
    const std::vector<std::vector<char>> now = TableBytes();
    if (now == before) {
      ++none;
    } else {
      ASSERT_EQ(now, after) << "run " << run << " left a part of the import";
      ++all;
    }
  }
  std::cout << "[ figures  ] kelvaro-cli import killed at 25 random moments: " << none << " left none of it, " << all
            << " all of it\n";
}

}  // namespace
}  // namespace kelvaro::testing
