// The process is killed at every call of the storage layer, one kill per
// run, during an import and during a validation (each with its backup) and
// during a restore. After every kill the next opening of the folder finds
// tables that open and hold every record they held before, and all of the
// import or none, the restored tables or the old ones.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <iostream>
#include <optional>

#include "file_faults.h"
#include "import_fixture.h"
#include "storage/file_io.h"
#include "table_files.h"
#include "validation/validation.h"

namespace kelvaro {
namespace {

using testing::FileBytes;
using testing::ImportFixture;

// Runs `work` in a child process that is killed with SIGKILL at its file
// call `killAt` (counted from 1). True when it was killed there, false when
// the work ended first.
bool KilledAt(int killAt, const std::function<void()>& work) {
  const pid_t child = ::fork();
  if (child == 0) {
    // A kill loses nothing the kernel holds: that FileFaults lets flushes
    // return at once changes nothing here.
    const testing::FileFaults faults([killAt](int number, const FileCall&) {
      if (number == killAt) ::raise(SIGKILL);
      return FileFault{};
    });
    try {
      work();
    } catch (...) {
      ::_exit(2);
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the work itself failed";
  return false;
}

void ExpectSoundBackups(const std::filesystem::path& folder) {
  for (const BackupInfo& backup : ListBackups(folder)) EXPECT_TRUE(backup.Sound()) << backup.name << ": " << backup.damage;
}

TEST(CrashConsistency, AnImportKilledAtAnyCallLeavesAllOfItOrNone) {
  const ImportFixture f(120, 16);
  {
    Tables tables(f.folder);
    ASSERT_TRUE(f.Import(tables, f.WithBackup()).Succeeded());
  }
  const ImportFixture::TableBytes after = f.Bytes();
  int none = 0, all = 0, undone = 0, killAt = 1;
  for (;; ++killAt) {
    f.Reset();
    const bool killed = KilledAt(killAt, [&] {
      Tables tables(f.folder);
      f.Import(tables, f.WithBackup());
    });
    SCOPED_TRACE("killed at call " + std::to_string(killAt));
    std::optional<Tables> reopened;
    ASSERT_NO_THROW(reopened.emplace(f.folder));
    if (reopened->Undone()) ++undone;
    const ImportFixture::TableBytes now = f.Bytes();
    if (now == f.before) {
      ++none;
    } else if (now == after) {
      ++all;
    } else {
      ADD_FAILURE() << "a part of the import was left";
    }
    EXPECT_FALSE(std::filesystem::exists(f.folder / kJournalFileName));
    ExpectSoundBackups(f.folder);
    if (!killed) break;
  }
  std::cout << "[ figures  ] import: " << killAt - 1 << " kill points, " << none << " left none of it (" << undone
            << " undone by the journal), " << all - 1 << " all of it; and one run to the end\n";
  EXPECT_GT(undone, 0);
  EXPECT_GT(all, 1) << "kills after the commit keep the import";
}

// A league whose stored scores are off for every seventh active game.
struct MisScoredLeague {
  MisScoredLeague() {
    LeagueParameters league;
    league.folder = dir.Path().string();
    league.games = 300;
    league.players = 20;
    WriteLeague(league);
    GameTable games((folder / "GAMES.DBF").string());
    games.OpenForWrite();
    GameRecord game;
    char deleted = ' ';
    for (std::int32_t i = 0; i < games.RecordCount(); i += 7) {
      if (!games.ReadGame(i, game, deleted) || deleted == '*') continue;
      game.SetScore("1");
      games.UpdateRecord(i, game.RecordOf());
    }
    games.Close();
    before = testing::TableFilesBytes(folder);
  }

  void Reset() const {
    testing::WriteTableFiles(folder, before);
    std::filesystem::remove_all(folder / kBackupFolderName);
  }

  testing::TempDir dir;
  testing::FixedToday today{"20240630"};
  std::filesystem::path folder = dir.Path() / "DATEN";
  std::vector<std::vector<char>> before;
};

// Every record, and the header, as one of the two versions.
void ExpectEachRecordFromEither(const std::vector<char>& now, const std::vector<char>& before,
                                const std::vector<char>& after) {
  ASSERT_EQ(now.size(), before.size()) << "no record lost or added";
  const std::size_t headerLength = static_cast<std::uint8_t>(before[8]) | static_cast<std::uint8_t>(before[9]) << 8;
  const std::size_t recordLength = static_cast<std::uint8_t>(before[10]) | static_cast<std::uint8_t>(before[11]) << 8;
  auto part = [](const std::vector<char>& bytes, std::size_t from, std::size_t length) {
    return std::vector<char>(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                             bytes.begin() + static_cast<std::ptrdiff_t>(std::min(from + length, bytes.size())));
  };
  auto either = [&](std::size_t from, std::size_t length) {
    const auto piece = part(now, from, length);
    return piece == part(before, from, length) || piece == part(after, from, length);
  };
  EXPECT_TRUE(either(0, headerLength)) << "the header";
  for (std::size_t at = headerLength; at < now.size(); at += recordLength)
    ASSERT_TRUE(either(at, recordLength)) << "the record at byte " << at << " is neither the old nor the new one";
}

TEST(CrashConsistency, AValidationKilledAtAnyCallKeepsEveryRecord) {
  const MisScoredLeague league;
  auto validate = [&] {
    Tables tables(league.folder);
    MakeBackup(league.folder, "validate");
    ValidateDatabase(tables.Games());
  };
  validate();
  const std::vector<char> after = FileBytes(league.folder / "GAMES.DBF");
  ASSERT_NE(after, league.before[2]);
  int killAt = 1, untouched = 0, validated = 0;
  for (;; ++killAt) {
    league.Reset();
    const bool killed = KilledAt(killAt, validate);
    SCOPED_TRACE("killed at call " + std::to_string(killAt));
    ASSERT_NO_THROW(Tables reopened(league.folder));
    EXPECT_EQ(FileBytes(league.folder / "PLAYER.DBF"), league.before[0]);
    EXPECT_EQ(FileBytes(league.folder / "COMPDAY.DBF"), league.before[1]);
    const std::vector<char> now = FileBytes(league.folder / "GAMES.DBF");
    ExpectEachRecordFromEither(now, league.before[2], after);
    untouched += now == league.before[2] ? 1 : 0;
    validated += now == after ? 1 : 0;
    ExpectSoundBackups(league.folder);
    if (!killed) break;
  }
  std::cout << "[ figures  ] validate: " << killAt - 1 << " kill points, " << untouched << " left the games as they were, "
            << validated - 1 << " all validated, the others part of the scores corrected and every record whole; and one run to the end\n";
}

// A restore replaces three files: killed at any call, the folder opens with
// either the tables it had or those of the backup, never a mix.
TEST(CrashConsistency, ARestoreKilledAtAnyCallLeavesOneSetOfTables) {
  const ImportFixture f(60, 12);
  const std::string chosen = MakeBackup(f.folder, "backup").name;
  {
    Tables tables(f.folder);
    ASSERT_TRUE(f.Import(tables, {}).Succeeded());
  }
  const ImportFixture::TableBytes changed = f.Bytes();
  auto reset = [&] {
    testing::WriteTableFiles(f.folder, changed);
    for (const BackupInfo& backup : ListBackups(f.folder)) {
      if (backup.name != chosen) std::filesystem::remove_all(f.folder / kBackupFolderName / backup.name);
    }
  };
  int killAt = 1, before = 0, restored = 0;
  for (;; ++killAt) {
    reset();
    const bool killed = KilledAt(killAt, [&] { RestoreBackup(f.folder, chosen); });
    SCOPED_TRACE("killed at call " + std::to_string(killAt));
    ASSERT_NO_THROW(Tables reopened(f.folder));
    const ImportFixture::TableBytes now = f.Bytes();
    if (now == changed) {
      ++before;
    } else if (now == f.before) {
      ++restored;
    } else {
      ADD_FAILURE() << "a mix of two sets of tables was left";
    }
    ExpectSoundBackups(f.folder);
    if (!killed) break;
  }
  std::cout << "[ figures  ] restore: " << killAt - 1 << " kill points, " << before << " left the tables as they were, "
            << restored - 1 << " the restored ones; and one run to the end\n";
  EXPECT_GT(restored, 1);
}

}  // namespace
}  // namespace kelvaro
