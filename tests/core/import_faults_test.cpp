// An import that fails at any write leaves the three tables byte for byte
// as they were, in the files and in memory, and says so.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "file_faults.h"
#include "import_fixture.h"

namespace kelvaro {
namespace {

using testing::FileFaults;
using testing::ImportFixture;

// The names are looked up by the numeric value of call.kind, so their order must be that of the
// enumerators of FileCall::Kind. A write to DATEN/GAMES.DBF becomes "write GAMES.DBF"; the first
// test relies on that leading word to pick out the writes.
std::string Describe(const FileCall& call) {
  static const char* kKinds[] = {"write", "truncate", "sync", "rename", "remove", "mkdir"};
  return std::string(kKinds[static_cast<int>(call.kind)]) + " " + std::filesystem::path(call.path).filename().string();
}

// Call `failing` fails with `error`; with `shortBy`, it first stores half its
// bytes and the disk is full from then on (until a file is shortened).
FileFaults::Rule FailingAt(int failing, int error, bool halfWritten) {
  // The flag lives behind a shared pointer because the lambda captures by value and cannot change
  // its captures: copies of the rule share the one flag, and it stays alive as long as a copy
  // does.
  auto full = std::make_shared<bool>(false);
  return [=](int number, const FileCall& call) {
    if (call.kind == FileCall::Kind::Truncate) *full = false;
    // Asked before the call number, because once the disk is full each later write must fail as
    // well, not only the one numbered failing.
    if (*full && call.kind == FileCall::Kind::Write) return FileFault{ENOSPC};
    if (number != failing) return FileFault{};
    // Half of a one-byte write would be no byte at all, so such a write gets the plain error
    // below, as do calls that are not writes.
    if (halfWritten && call.kind == FileCall::Kind::Write && call.length > 1) {
      *full = true;
      return FileFault{0, call.length / 2};
    }
    return FileFault{error};
  };
}

// Runs one undisturbed import to learn how many file calls it makes. The folder is left as
// imported, which the caller uses to take the expected bytes.
int CallsOfAnImport(const ImportFixture& f) {
  Tables tables(f.folder);
  const FileFaults counting;
  EXPECT_TRUE(f.Import(tables, f.WithBackup()).Succeeded());
  return static_cast<int>(counting.calls.size());
}

TEST(ImportFaults, AFailureAtAnyCallImportsNothing) {
  const ImportFixture f(60, 12);
  const int total = CallsOfAnImport(f);
  const ImportFixture::TableBytes after = f.Bytes();
  // Without this, an import that changes nothing would pass all the comparisons with f.before
  // below.
  ASSERT_NE(after, f.before);

  int tried = 0;
  for (const bool halfWritten : {false, true}) {
    // Calls are numbered from 1, hence the failing - 1 where the recorded calls are indexed.
    for (int failing = 1; failing <= total; ++failing) {
      // The files go back before the tables are constructed, so that counts and contents in memory
      // start from the untouched league.
      f.Reset();
      Tables tables(f.folder);
      const std::size_t players = tables.Players().Count();
      const std::int32_t days = tables.CompDays().RecordCount();
      TransferOutcome outcome;
      std::string failed;
      {
        // The faults end with this block; the checks and the second import after it run without
        // them.
        const FileFaults faults(FailingAt(failing, EIO, halfWritten));
        outcome = f.Import(tables, f.WithBackup());
        // Has to be read while faults still exists. at() throws if the import made fewer calls
        // than failing, so a fault that was never reached cannot pass unnoticed.
        failed = Describe(faults.calls.at(static_cast<std::size_t>(failing - 1)));
      }
      ++tried;
      SCOPED_TRACE("call " + std::to_string(failing) + " of " + std::to_string(total) + ": " + failed +
                   (halfWritten ? ", half written on a full disk" : ""));
      ASSERT_EQ(outcome.kind, TransferOutcome::Kind::Error) << outcome.message;
      EXPECT_TRUE(outcome.message.starts_with("Nothing was imported: ")) << outcome.message;
      if (halfWritten && failed.starts_with("write")) {
        EXPECT_NE(outcome.message.find("(the disk is full)"), std::string::npos) << outcome.message;
      }
      ASSERT_EQ(f.Bytes(), f.before);
      EXPECT_EQ(tables.Players().Count(), players);
      EXPECT_EQ(tables.CompDays().RecordCount(), days);
      EXPECT_FALSE(std::filesystem::exists(f.folder / kJournalFileName));
      // No backup is demanded here, since the fault may have struck before one was complete, but
      // any that is listed has to be whole.
      for (const BackupInfo& backup : ListBackups(f.folder)) EXPECT_TRUE(backup.Sound()) << backup.damage;

      // The tables in memory go on as if nothing had happened.
      const FileFaults noFaults;
      // Uses the same Tables object that saw the failure, this time without a backup. It must end
      // with the bytes of the undisturbed import, which a stale count or position in memory would
      // spoil.
      ASSERT_TRUE(f.Import(tables, {}).Succeeded());
      ASSERT_EQ(f.Bytes(), after);
    }
  }
  RecordProperty("error_points", tried);
}

// The case of a 140 KB disk: it fills up at the 318th of 792 games.
TEST(ImportFaults, ADiskThatFillsUpInTheMiddleOfTheGamesImportsNothing) {
  const ImportFixture f;
  ASSERT_GT(f.contents.games.size(), 780u);
  Tables tables(f.folder);
  const std::int32_t games = tables.Games().RecordCount();
  TransferOutcome outcome;
  {
    int gameAppends = 0;
    // Only a write of exactly this length counts as an appended game; writes of another size to
    // the same file do not advance the count.
    const std::size_t append = tables.Games().Layout().ImageLength() + 2;  // flag, fields, 0x1A
    const FileFaults faults([&](int, const FileCall& call) {
      // The increment stands last in the condition, so it runs only for a write that passed the
      // other tests. At the 318th, 317 games have already been written and must be taken back.
      if (call.kind == FileCall::Kind::Write && call.path.ends_with("DATEN/GAMES.DBF") && call.length == append &&
          ++gameAppends == 318)
        return FileFault{ENOSPC};
      return FileFault{};
    });
    outcome = f.Import(tables, f.WithBackup());
    // Still 318 after the import: the fault was reached, and no further game was appended after
    // it.
    ASSERT_EQ(gameAppends, 318);
  }
  EXPECT_EQ(outcome.message,
            "Nothing was imported: " + (f.folder / "GAMES.DBF").string() + ": the table file cannot be written (the disk is full)");
  EXPECT_EQ(f.Bytes(), f.before);
  EXPECT_EQ(tables.Games().RecordCount(), games);
}

TEST(ImportFaults, ABackupThatFailsStopsTheImport) {
  const ImportFixture f(150);
  Tables tables(f.folder);
  TransferOutcome outcome;
  {
    // Only the copy of the games table in the backup folder is hit; writes to the table itself
    // would go through, which is why unchanged bytes show that the import never got that far.
    const FileFaults faults([](int, const FileCall& call) {
      return call.kind == FileCall::Kind::Write && call.path.find("/backup/") != std::string::npos &&
                     call.path.ends_with("GAMES.DBF")
                 ? FileFault{ENOSPC}
                 : FileFault{};
    });
    outcome = f.Import(tables, f.WithBackup());
  }
  EXPECT_EQ(outcome.kind, TransferOutcome::Kind::Error);
  EXPECT_TRUE(outcome.message.starts_with("Nothing was imported: The tables cannot be backed up: GAMES.DBF cannot be "
                                          "copied to "))
      << outcome.message;
  EXPECT_TRUE(outcome.message.ends_with(" (the disk is full).")) << outcome.message;
  EXPECT_EQ(f.Bytes(), f.before);
  // is_empty throws for a path that does not exist, so the backup folder itself is expected to be
  // there, with nothing in it.
  EXPECT_TRUE(std::filesystem::is_empty(f.folder / kBackupFolderName)) << "no half copy stays";
}

}  // namespace
}  // namespace kelvaro
