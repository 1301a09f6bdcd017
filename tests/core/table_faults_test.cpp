// What a table file holds after a write fails, the disk fills up, or an
// opening ends without its Close: always what a valid table holds, the
// records appended since the opening cut off again.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "file_faults.h"
#include "storage/dbf_table.h"
#include "storage/table_opening.h"
#include "temp_dir.h"

namespace kelvaro {
namespace {

using testing::DiskFullDuringWriteTo;
using testing::FailCall;
using testing::FileBytes;
using testing::FileFaults;
using testing::FixedToday;
using testing::TempDir;

constexpr const char* kFile = "DATEN/T.DBF";

// The buffer is one byte longer than the field and starts out zeroed. Names are cut to six
// characters, so a zero byte is left at the end and the record can be compared as a C string.
std::vector<char> Record(const std::string& name) {
  std::vector<char> record(7, '\0');
  std::memcpy(record.data(), name.data(), std::min<std::size_t>(name.size(), 6));
  return record;
}

// A table of one field with two records, committed.
struct TwoRecords {
  TwoRecords() : table(kFile, {MakeField("Name", 'C', 6, 0, 0)}) {
    table.OpenForWrite();
    table.AppendRecord(Record("Anna"));
    table.AppendRecord(Record("Bert"));
    table.Close();
    // Read after the Close, so these bytes include the header with the final record count. The
    // tests compare with them byte by byte.
    before = FileBytes(kFile);
  }

  // Members are initialised in the order declared here: the folder and the fixed date must be
  // there before the table creates its file, and the folder must outlive the table.
  TempDir dir;
  FixedToday today{"19950312"};
  DbfTable table;
  std::vector<char> before;
};

struct FailedWrite {
  // Also becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  FileFaults::Rule rule;  // counted from the OpenForWrite on
  int appends;            // records appended before the Close

  // Found by the test framework through the argument type; without it, a failure would print the
  // raw bytes of the struct.
  friend void PrintTo(const FailedWrite& write, std::ostream* out) { *out << write.name; }
};

class AFailedWrite : public ::testing::TestWithParam<FailedWrite> {};

TEST_P(AFailedWrite, LeavesTheFileAsItWasBeforeTheOpening) {
  TwoRecords t;
  t.table.OpenForWrite();
  {
    // The count of calls starts here, so the first append is call 1. The faults end with the
    // block, and the checks below work on an undisturbed file.
    const FileFaults faults(GetParam().rule);
    EXPECT_THROW(
        {
          for (int i = 0; i < GetParam().appends; ++i) t.table.AppendRecord(Record("New" + std::to_string(i)));
          t.table.Close();
        },
        TableError);
  }
  // Checked before the Abandon: the failing call itself has to put the file back, so that a crash
  // right after it does no harm.
  EXPECT_EQ(FileBytes(kFile), t.before) << "no phantom record, the end-of-file byte in its place";
  EXPECT_EQ(t.table.RecordCount(), 2);
  t.table.Abandon();
  // The file is already back in its old state, and the Abandon must not cut off more.
  EXPECT_EQ(FileBytes(kFile), t.before);

  // A second object takes the count from the file's header, not from the memory of the first one.
  DbfTable reopened(kFile);
  EXPECT_EQ(reopened.RecordCount(), 2);
  ASSERT_TRUE(reopened.Open());
  std::vector<char> record(reopened.SlotLength());
  char deleted = ' ';
  EXPECT_TRUE(reopened.ReadRecord(1, record, deleted));
  EXPECT_STREQ(record.data(), "Bert");
  reopened.Close();
}

// Each append is one call, and the Close adds one for the header. That is why failing call 3 hits
// an append when there are three of them, but the header when there are two.
INSTANTIATE_TEST_SUITE_P(
    DbfTable, AFailedWrite,
    ::testing::Values(FailedWrite{"FirstAppend", FailCall(1), 1},
                      // The appends of the opening before the failing one go too.
                      FailedWrite{"ThirdAppend", FailCall(3), 3},
                      FailedWrite{"ShortAppendOnAFullDisk", DiskFullDuringWriteTo("T.DBF", 3), 1},
                      FailedWrite{"HeaderAtTheClose", FailCall(3), 2},
                      FailedWrite{"ShortHeaderOnAFullDisk",
                                  [](int number, const FileCall&) {
                                    // The header is written in part, six bytes, and the next
                                    // attempt fails outright. Later calls succeed, so the old
                                    // header can be put back over the damaged one.
                                    return number == 3 ? FileFault{0, 6} : number == 4 ? FileFault{EIO} : FileFault{};
                                  },
                                  2}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(DbfTable, AWriteOnAFullDiskSaysTheDiskIsFull) {
  TwoRecords t;
  t.table.OpenForWrite();
  const FileFaults faults(DiskFullDuringWriteTo("T.DBF", 3));
  // Written out instead of EXPECT_THROW because the text of the error matters here: the path as
  // given, then the cause.
  try {
    t.table.AppendRecord(Record("Carl"));
    ADD_FAILURE() << "the append reported nothing";
  } catch (const TableError& error) {
    EXPECT_STREQ(error.what(), "DATEN/T.DBF: the table file cannot be written (the disk is full)");
  }
  t.table.Abandon();
}

TEST(DbfTable, ATableThatCannotBeCreatedWholeIsNotLeftHalfWritten) {
  TempDir dir;
  // Must be in place before the table is constructed, since the constructor creates the file.
  const FileFaults faults(DiskFullDuringWriteTo("NEW.DBF", 40));
  const DbfTable table("DATEN/NEW.DBF", {MakeField("Name", 'C', 6, 0, 0)});
  // The constructor does not throw on a failed creation; the object keeps the reason and hands it
  // out here.
  EXPECT_EQ(table.Problem(), "cannot be written: the disk is full");
  EXPECT_FALSE(std::filesystem::exists("DATEN/NEW.DBF")) << "the next start creates it anew";
}

TEST(DbfTable, AnOpeningThatIsNeverClosedCommitsNothing) {
  TwoRecords t;
  {
    // A second object on the same file, while the first one has it closed. Its destructor runs at
    // the end of the block with the opening still pending and must cut off both records.
    DbfTable table(kFile);
    table.OpenForWrite();
    table.AppendRecord(Record("Carl"));
    table.AppendRecord(Record("Dora"));
  }
  EXPECT_EQ(FileBytes(kFile), t.before);
}

TEST(DbfTable, AbandonCutsOffOnlyAtTheOutermostOpening) {
  TwoRecords t;
  t.table.OpenForWrite();
  // Openings are counted. The second one only raises the count, so the first Abandon lowers it and
  // leaves the appended record, and the next one reaches the outermost opening and cuts it off.
  t.table.OpenForWrite();
  t.table.AppendRecord(Record("Carl"));
  t.table.Abandon();
  EXPECT_TRUE(t.table.IsOpen());
  EXPECT_EQ(t.table.RecordCount(), 3);
  t.table.Abandon();
  EXPECT_FALSE(t.table.IsOpen());
  EXPECT_EQ(t.table.RecordCount(), 2);
  EXPECT_EQ(FileBytes(kFile), t.before);
}

TEST(TableOpening, CommitsNothingWhileAnErrorUnwinds) {
  TwoRecords t;
  try {
    // Its destructor runs while the exception is on its way to the handler. It has to notice this
    // and abandon the opening, whereas a normal end of the block would commit.
    const TableOpening opened(t.table);
    t.table.AppendRecord(Record("Carl"));
    throw std::runtime_error("the work failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(t.table.IsOpen());
  EXPECT_EQ(t.table.RecordCount(), 2);
  EXPECT_EQ(FileBytes(kFile), t.before);
}

TEST(TableOpening, WhoseHeaderCannotBeWrittenDoesNotEndTheProcess) {
  TwoRecords t;
  {
    // Call 1 is the append and call 2 the header, which the destructor writes. An exception
    // leaving a destructor ends the process, so the failure has to be swallowed there and the
    // record taken back. Code that must learn of it calls Close by hand.
    const FileFaults faults(FailCall(2, EIO));
    const TableOpening opened(t.table);
    t.table.AppendRecord(Record("Carl"));
  }
  EXPECT_FALSE(t.table.IsOpen());
  EXPECT_EQ(FileBytes(kFile), t.before);
}

TEST(TableOpening, ClosedByHandSaysThatItsHeaderCannotBeWritten) {
  TwoRecords t;
  {
    TableOpening opening(t.table, TableOpening::For::Writing);
    t.table.AppendRecord(Record("Carl"));
    {
      // Created after the append, so the header is call 1 here.
      const FileFaults faults(FailCall(1, EIO));
      EXPECT_THROW(opening.Close(), TableError);
    }
    EXPECT_FALSE(opening.IsOpen());
    EXPECT_FALSE(t.table.IsOpen());
    EXPECT_EQ(FileBytes(kFile), t.before);
    // Opens the table anew while the ended opening object still exists, so its destructor at the
    // end of the block has something it could wrongly close.
    ASSERT_TRUE(t.table.Open());
  }
  EXPECT_TRUE(t.table.IsOpen()) << "an opening ended by hand is over: its destructor leaves a later one alone";
  t.table.Close();
}

TEST(TableOpening, CommitsAtTheEndOfTheWork) {
  TwoRecords t;
  {
    const TableOpening opening(t.table, TableOpening::For::Writing);
    EXPECT_TRUE(opening.IsOpen());
    t.table.AppendRecord(Record("Carl"));
  }
  EXPECT_FALSE(t.table.IsOpen());
  // Reads the count from the file, which proves that the header was written and not just the
  // cached number raised.
  const DbfTable reopened(kFile);
  EXPECT_EQ(reopened.RecordCount(), 3);
}

// Inside an opening of the caller's, the caller's end decides: an inner
// opening that fails leaves the outer one open and its appends pending.
TEST(TableOpening, InsideAnotherOpeningLeavesItOpen) {
  TwoRecords t;
  // The outermost opening, whose Close further down is the one that commits. The inner ones just
  // raise and lower the count.
  t.table.OpenForWrite();
  {
    TableOpening opening(t.table, TableOpening::For::Writing);
    t.table.AppendRecord(Record("Carl"));
    // Ends the inner opening without writing the header, since the outer one is still pending.
    opening.Close();
  }
  try {
    const TableOpening opening(t.table);
    throw std::runtime_error("the work failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(t.table.IsOpen());
  // One slot is a deletion mark and six characters, 7 bytes. The file grows by exactly that,
  // because the end-of-file byte moves behind the new record and is not added a second time.
  EXPECT_EQ(FileBytes(kFile).size(), t.before.size() + 7) << "appended, the header not yet written";
  t.table.Close();
  EXPECT_FALSE(t.table.IsOpen());
  // Three records: the failed second inner opening did not take Carl away.
  EXPECT_EQ(DbfTable(kFile).RecordCount(), 3);
}

TEST(TableOpening, OfATableThatCannotBeOpened) {
  TwoRecords t;
  std::filesystem::remove(kFile);
  // Without For::Writing, a failed opening is not an error: the caller has to ask IsOpen. With it,
  // the constructor throws, so the work after it can rely on an open table.
  const TableOpening reading(t.table);
  EXPECT_FALSE(reading.IsOpen());
  EXPECT_THROW(TableOpening writing(t.table, TableOpening::For::Writing), TableError);
  EXPECT_FALSE(t.table.IsOpen());
}

TEST(DbfTable, RollBackPutsACommittedFileBack) {
  TwoRecords t;
  t.table.OpenForWrite();
  // Taken before the append, so it describes the file with two records. It stays usable after a
  // Close has committed the third one.
  const TableState state = t.table.State();
  t.table.AppendRecord(Record("Carl"));
  t.table.Close();
  // Makes sure that the Close did change the file; otherwise the comparison after the RollBack
  // would prove nothing.
  ASSERT_NE(FileBytes(kFile), t.before);
  t.table.RollBack(state);
  EXPECT_EQ(FileBytes(kFile), t.before);
  EXPECT_EQ(t.table.RecordCount(), 2);
  EXPECT_FALSE(t.table.IsOpen());
  // The cache follows: the next append is record 2 again.
  t.table.OpenForWrite();
  // Positions count from 0, so with two records left this one goes to position 2. A stale count of
  // three would put it at 3, behind a gap.
  t.table.AppendRecord(Record("Dora"));
  std::vector<char> record(t.table.SlotLength());
  char deleted = ' ';
  EXPECT_TRUE(t.table.ReadRecord(2, record, deleted));
  EXPECT_STREQ(record.data(), "Dora");
  t.table.Close();
}

TEST(DbfTable, AnEmptyTableWithoutEndMarkerIsPutBackWithout) {
  TempDir dir;
  DbfTable table(kFile, {MakeField("Name", 'C', 6, 0, 0)});
  const std::vector<char> before = FileBytes(kFile);
  ASSERT_NE(before.back(), 0x1A) << "a table that never had a record ends at its header";
  table.OpenForWrite();
  table.AppendRecord(Record("Anna"));
  // The append also brought an end-of-file byte. Cutting off the record alone would leave that
  // byte, so the file has to go back to its exact earlier length.
  table.Abandon();
  EXPECT_EQ(FileBytes(kFile), before);
}

// A table that is there but cannot be opened for writing is named as
// such, never "created" (a read-only file system as root, who may write any
// file, or a read-only file otherwise).
TEST(DbfTable, ATableThatIsThereButReadOnlyCannotBeWritten) {
  TempDir dir;
  const std::filesystem::path folder = dir.Path() / "ro";
  std::filesystem::create_directory(folder);
  const std::string file = (folder / "T.DBF").string();
  // Permission bits do not stop root, so root needs a file system that is read-only as a whole.
  const bool root = ::geteuid() == 0;
  // The mount is tried only as root. Where even root may not mount, as in many containers, the
  // test is skipped, not failed.
  if (root && ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "as root, this needs a tmpfs mount: " << std::strerror(errno);
  // Unmounted whatever happens, before the folder goes.
  const std::unique_ptr<const char, void (*)(const char*)> mounted(root ? folder.c_str() : nullptr,
                                                                   [](const char* path) { ::umount2(path, MNT_DETACH); });
  { const DbfTable created(file, {MakeField("Name", 'C', 6, 0, 0)}); }
  // The table is created while writing is still possible, and the object that created it is gone
  // by now.
  const std::vector<char> before = FileBytes(file);
  if (root) {
    // A remount changes the flags of the mounted file system and keeps its contents, so the table
    // file is still there, now read-only.
    ASSERT_EQ(::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0) << std::strerror(errno);
  } else {
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  }
  // The file exists, so this has to take the path of opening, not of creating. The failure is kept
  // for Problem, with the system's own reason, which differs between the two set-ups.
  const DbfTable table(DbfTable::OpenOrCreate{}, file, {MakeField("Name", 'C', 6, 0, 0)});
  EXPECT_EQ(table.Problem(), root ? "cannot be written: Read-only file system" : "cannot be written: Permission denied");
  EXPECT_EQ(FileBytes(file), before);
}

}  // namespace
}  // namespace kelvaro
