/*
 * Exercises DbfTable on real files in a temporary directory. Record builds a record in slot form,
 * Append stores a batch between OpenForWrite and Close, and the tests then look at the raw bytes
 * or construct a second table on the same path to see what survived. Appended records reach the
 * header's count only when the outermost Close runs, so the order of open, change and close
 * matters throughout. TempDir is declared first in the tests so that it is destroyed after the
 * tables that use its files.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "records/comp_day_table.h"
#include "storage/dbf_table.h"
#include "temp_dir.h"

namespace kelvaro {
namespace {

using testing::FileBytes;
using testing::FixedToday;
using testing::TempDir;
using testing::WriteFileBytes;

constexpr const char* kFile = "DATEN/T.DBF";

// On file a record takes 1 + 6 + 3 = 10 bytes with its deletion flag, and the header part takes 32
// * 3 + 1 = 97 bytes. The size checks below rest on these numbers.
std::vector<DbfField> TwoFields() { return {MakeField("Name", 'C', 6, 0, 0), MakeField("Nr", 'N', 3, 0, 1)}; }

// A record of the two-field table in the slot layout (slots of 7 and 4).
std::vector<char> Record(const std::string& name, const std::string& nr) {
  // Starting from zeros and copying at most 6 and 3 characters leaves a closing zero in both
  // slots, even when a text fills its field.
  std::vector<char> record(11, '\0');
  std::memcpy(record.data(), name.data(), std::min<std::size_t>(name.size(), 6));
  std::memcpy(record.data() + 7, nr.data(), std::min<std::size_t>(nr.size(), 3));
  return record;
}

// Returns the first slot, relying on its closing zero to end the string. The deleted output is set
// only when the read succeeds, so a caller's preset '?' shows a failed read.
std::string NameOf(DbfTable& table, std::int32_t index, char* deleted = nullptr) {
  std::vector<char> record(table.SlotLength());
  char flag = '?';
  if (!table.ReadRecord(index, record, flag)) return "<fail>";
  if (deleted) *deleted = flag;
  return record.data();
}

void Append(DbfTable& table, const std::vector<std::vector<char>>& records) {
  table.OpenForWrite();
  for (const auto& r : records) table.AppendRecord(r);
  table.Close();
}

TEST(DbfTable, CreatedFileHasHeaderDescriptorsAndTerminator) {
  TempDir dir;
  FixedToday today("19940305");
  // The path is given with a backslash and checked with a slash, so the table has to translate
  // separators itself.
  CompDayTable table("DATEN\\COMPDAY.DBF");
  const auto bytes = FileBytes("DATEN/COMPDAY.DBF");
  // Four descriptors, the 32-byte header and the terminator make 161 bytes, the same number as the
  // header length checked below. A new table has no end-of-file marker yet.
  ASSERT_EQ(bytes.size(), 32u * 4 + 33);
  EXPECT_EQ(bytes.back(), 0x0D);
  EXPECT_EQ(bytes[0], 3);
  EXPECT_EQ(bytes[1], 94);
  EXPECT_EQ(bytes[2], 3);
  EXPECT_EQ(bytes[3], 5);
  EXPECT_EQ(static_cast<unsigned char>(bytes[8]), 161);
  EXPECT_EQ(bytes[10], 53);
  EXPECT_TRUE(table.Problem().empty());
}

TEST(DbfTable, AppendWritesPaddedOemImageAndEndMarker) {
  TempDir dir;
  DbfTable table(kFile, TwoFields());
  // Taken before the first append, when the file ends at the header terminator. That is why the
  // growth below is one 10-byte record plus one marker byte.
  const auto before = FileBytes(kFile).size();
  Append(table, {Record("M\xFCller", "87")});
  const auto bytes = FileBytes(kFile);
  ASSERT_EQ(bytes.size(), before + 10 + 1);
  // The last 11 bytes are the blank flag, six name bytes with \xFC turned into \x81, "87" padded
  // to three, and the 0x1A marker.
  EXPECT_EQ(std::string(bytes.end() - 11, bytes.end()), std::string(" M\x81ller87 \x1A", 11));
  EXPECT_EQ(table.RecordCount(), 1);
  EXPECT_EQ(bytes[4], 1);  // the record count in the header written at Close
}

TEST(DbfTable, TextsLoseTrailingBlanksAndReadBackInAnsi) {
  TempDir dir;
  {
    DbfTable table(kFile, TwoFields());
    Append(table, {Record("ab  ", "5"), Record("", ""), Record("\xC6r\xF8", "300")});
  }
  DbfTable table(kFile);  // reopened: from the cache loaded from the file
  ASSERT_TRUE(table.Open());
  std::string text;
  ASSERT_TRUE(table.ReadField(0, "Name", text));
  EXPECT_EQ(text, "ab");
  // Field names are matched without regard to case, so "nr" finds "Nr".
  ASSERT_TRUE(table.ReadField(0, "nr", text));
  EXPECT_EQ(text, "5");
  ASSERT_TRUE(table.ReadField(1, "Name", text));
  EXPECT_EQ(text, "");
  // Reads past the cache straight from disk, so the conversion back to ANSI is checked on that
  // path too.
  ASSERT_TRUE(table.ReadFieldFromFile(2, "Name", text));
  EXPECT_EQ(text, "\xC6r\xF8");
  EXPECT_FALSE(table.ReadField(0, "Missing", text));
  // Index 3 is one past the last of the three records.
  EXPECT_FALSE(table.ReadField(3, "Name", text));
  table.Close();
  EXPECT_FALSE(table.ReadField(0, "Name", text)) << "a closed table reads nothing";
}

TEST(DbfTable, HeaderDateChangesOnlyWithTheRecords) {
  TempDir dir;
  {
    FixedToday day("20240102");
    DbfTable table(kFile, TwoFields());
    Append(table, {Record("a", "1")});
  }
  // The first FixedToday has gone out of scope here, so the later date is the one in force.
  // Opening and closing without a change must still leave 2024-01-02 in the header.
  FixedToday later("20251231");
  DbfTable table(kFile);
  ASSERT_TRUE(table.Open());
  table.Close();
  auto bytes = FileBytes(kFile);
  EXPECT_EQ(bytes[1], 24);
  EXPECT_EQ(bytes[2], 1);
  EXPECT_EQ(bytes[3], 2);

  table.OpenForWrite();
  // Setting a deletion flag counts as a change, although neither the texts nor the number of
  // records differ.
  table.DeleteRecord(0);
  table.Close();
  bytes = FileBytes(kFile);
  EXPECT_EQ(bytes[1], 25);
  EXPECT_EQ(bytes[2], 12);
  EXPECT_EQ(bytes[3], 31);
}

TEST(DbfTable, OpeningsNestAndTheOutermostCloseWritesTheHeader) {
  TempDir dir;
  DbfTable table(kFile, TwoFields());
  ASSERT_TRUE(table.Open());
  ASSERT_TRUE(table.Open());
  // A plain Open is enough to append; the change is written to the file at once while the header
  // waits for the last Close.
  table.AppendRecord(Record("a", "1"));
  table.Close();
  EXPECT_TRUE(table.IsOpen());
  EXPECT_EQ(FileBytes(kFile)[4], 0) << "header not written yet";
  table.Close();
  EXPECT_FALSE(table.IsOpen());
  EXPECT_EQ(FileBytes(kFile)[4], 1);
  // Unlike OpenForWrite, which throws when it can't open, an append to a closed table is dropped
  // without an error, and the count stays 1.
  table.AppendRecord(Record("b", "2"));
  EXPECT_EQ(table.RecordCount(), 1) << "a closed table writes nothing";
}

TEST(DbfTable, Searches) {
  TempDir dir;
  DbfTable table(kFile, TwoFields());
  std::int32_t index = 7;
  ASSERT_TRUE(table.Open());
  EXPECT_FALSE(table.FindFirst("Name", "x", index));
  EXPECT_EQ(index, 7) << "an empty table leaves index alone";
  table.Close();
  Append(table, {Record("Anna", "1"), Record("", "2"), Record("anna", "3"), Record("Anna", "4"), Record("Bo", "5")});
  table.OpenForWrite();
  // With record 0 deleted, the first "Anna" a search may return is record 3.
  table.DeleteRecord(0);

  const struct {
    const char* field;
    const char* value;
    bool found;
    std::int32_t index;
  } firsts[] = {
      {"Name", "Anna", true, 3}, {"Name", "", true, 1},      {"Name", "anna", true, 2}, {"Name", "ANNA", false, 0},
      {"Name", "Anna ", false, 0}, {"Name", "Bo", true, 4},  {"Nr", "5", true, 4},      {"Nope", "Anna", false, 0},
      // A value matches a whole text: neither a prefix of a stored text nor
      // a value that a stored text is a prefix of.
      {"Name", "Ann", false, 0},   {"Name", "A", false, 0},   {"Name", "B", false, 0},   {"Name", "Bob", false, 0},
      {"Name", "Annab", false, 0},
  };
  for (const auto& c : firsts) {
    // Preset to 9 to show that a failed FindFirst on a table with records sets the index to 0,
    // whereas the empty table above left it at 7.
    index = 9;
    EXPECT_EQ(table.FindFirst(c.field, c.value, index), c.found) << c.field << "=" << c.value;
    EXPECT_EQ(index, c.index) << c.field << "=" << c.value;
  }

  index = 4;
  EXPECT_TRUE(table.FindNext("Name", "Bo", index));
  EXPECT_EQ(index, 4) << "the start record itself counts";
  // A failed FindNext keeps the start index, also when the start is 5, one past the last record.
  // Only an unknown field name resets it to 0.
  index = 4;
  EXPECT_FALSE(table.FindNext("Name", "Anna", index));
  EXPECT_EQ(index, 4);
  index = 5;
  EXPECT_FALSE(table.FindNext("Name", "Bo", index));
  EXPECT_EQ(index, 5);
  index = 2;
  EXPECT_FALSE(table.FindNext("Nope", "Bo", index));
  EXPECT_EQ(index, 0);

  std::vector<std::int32_t> hits;
  // The search includes its start record, so the loop must step past each hit itself; without
  // ++index it would find record 3 forever.
  for (index = 0; table.FindNext("Name", "Anna", index); ++index) hits.push_back(index);
  EXPECT_EQ(hits, std::vector<std::int32_t>{3});
  index = 0;
  EXPECT_FALSE(table.FindNext("Name", "An", index));
  table.Close();
}

TEST(DbfTable, DeletedRecords) {
  TempDir dir;
  {
    DbfTable table(kFile, TwoFields());
    Append(table, {Record("a", "1"), Record("b", "2")});
    table.OpenForWrite();
    table.DeleteRecord(0);
    table.DeleteRecord(1);
    table.UndeleteRecord(1);
    char flag = '?';
    EXPECT_EQ(NameOf(table, 0, &flag), "a") << "a deleted record is still read";
    EXPECT_EQ(flag, '*');
    std::string text;
    // ReadField treats a deleted record as absent, while ReadFieldFromFile still returns its text.
    // Callers that need the old content have to use the latter.
    EXPECT_FALSE(table.ReadField(0, "Name", text));
    EXPECT_TRUE(table.ReadFieldFromFile(0, "Name", text));
    EXPECT_EQ(text, "a");
    EXPECT_EQ(NameOf(table, 1, &flag), "b");
    EXPECT_EQ(flag, ' ');
    ASSERT_TRUE(table.ReadDeletedFlag(0, flag));
    EXPECT_EQ(flag, '*');
    ASSERT_TRUE(table.ReadDeletedFlag(1, flag));
    EXPECT_EQ(flag, ' ');
    EXPECT_FALSE(table.ReadDeletedFlag(2, flag));
    EXPECT_FALSE(table.ReadDeletedFlag(-1, flag));
    table.DeleteRecord(5);  // out of range: nothing is written
    table.Close();
  }
  // 97 bytes of header, two records and the marker: deleting and undeleting rewrite flags in
  // place, and the delete of record 5 added nothing.
  EXPECT_EQ(FileBytes(kFile).size(), 32u * 3 + 1 + 2 * 10 + 1);
  DbfTable table(kFile);
  table.OpenForWrite();
  char flag = '?';
  NameOf(table, 0, &flag);
  EXPECT_EQ(flag, '*');
  NameOf(table, 1, &flag);
  EXPECT_EQ(flag, ' ') << "undeleted after a restart";
  // UpdateRecord takes no flag from the caller; it writes the record as active, so updating record
  // 0 also undoes its deletion.
  table.UpdateRecord(0, Record("c", "3"));
  EXPECT_EQ(NameOf(table, 0, &flag), "c");
  EXPECT_EQ(flag, ' ') << "an update makes a deleted record active";
  table.Close();
}

TEST(DbfTable, RecordsPastTheCacheComeFromTheFile) {
  TempDir dir;
  // Three records more than the cache holds. The literal indexes below go with a capacity of
  // 16000: 15999 is the last cached record, and 16000 to 16002 lie beyond it. They have to change
  // together with the capacity.
  const std::int32_t count = DbfTable::kCacheCapacity + 3;
  {
    DbfTable table(kFile, TwoFields());
    table.OpenForWrite();
    for (std::int32_t i = 0; i < count; ++i) table.AppendRecord(Record("n" + std::to_string(i), std::to_string(i % 7)));
    table.Close();
    EXPECT_EQ(FileBytes(kFile).size(), 32u * 3 + 1 + count * 10u + 1);
    ASSERT_TRUE(table.Open());
    EXPECT_EQ(NameOf(table, 16000), "n16000") << "appended past the cache, read back from the file";
    table.Close();
  }
  DbfTable table(kFile);
  table.OpenForWrite();
  EXPECT_EQ(NameOf(table, 15999), "n15999");
  EXPECT_EQ(NameOf(table, 16002), "n16002");
  // Changes beyond the cache must go to the file and be seen by later reads, flag reads and
  // searches through the same open table.
  table.UpdateRecord(16001, Record("moved", "1"));
  table.DeleteRecord(16002);
  EXPECT_EQ(NameOf(table, 16001), "moved");
  for (std::int32_t i : {15999, 16000, 16001, 16002}) {
    char flag = '?';
    ASSERT_TRUE(table.ReadDeletedFlag(i, flag)) << i;
    EXPECT_EQ(flag, i == 16002 ? '*' : ' ') << i;
  }
  std::int32_t index = 0;
  EXPECT_TRUE(table.FindFirst("Name", "moved", index));
  EXPECT_EQ(index, 16001);
  // The text is still in the file, but the search has to honour the deletion flag of uncached
  // records as well.
  EXPECT_FALSE(table.FindFirst("Name", "n16002", index));
  EXPECT_FALSE(table.FindFirst("Name", "move", index)) << "a prefix of a text past the cache";
  std::vector<std::int32_t> hits, expected;
  for (index = 0; table.FindNext("Nr", "3", index); ++index) hits.push_back(index);
  // Rebuilds the expected hits from the rule used when appending, Nr = i % 7, leaving out the
  // updated and the deleted record.
  for (std::int32_t i = 0; i < count; ++i) {
    if (i % 7 == 3 && i != 16001 && i != 16002) expected.push_back(i);
  }
  EXPECT_EQ(hits, expected);
  table.Close();
}

TEST(DbfTable, FilesThatDoNotValidateStayClosed) {
  TempDir dir;
  { DbfTable table(kFile, TwoFields()); }
  // A table without records serves as the base: 97 bytes ending in the terminator. The variants
  // each break one property of it, so a refusal can be traced to that property.
  const auto good = FileBytes(kFile);
  ASSERT_EQ(good.size(), 32u * 3 + 1);

  auto noTerminator = good;
  noTerminator.resize(good.size() - 1);
  auto wrongTerminator = good;
  wrongTerminator[good.size() - 1] = 0x0A;
  auto shortHeaderLength = good;
  // A header length of 20 is smaller than the 32 bytes of the header itself.
  shortHeaderLength[8] = 20;
  shortHeaderLength[9] = 0;
  auto zeroRecordLength = good;
  zeroRecordLength[10] = 0;
  auto recordShorterThanFields = good;
  // The fields need 6 + 3 characters and the flag one more, so 9 is one byte too short.
  recordShorterThanFields[10] = 9;
  for (const auto& bytes : {noTerminator, wrongTerminator, shortHeaderLength, zeroRecordLength, recordShorterThanFields}) {
    WriteFileBytes(kFile, bytes);
    DbfTable table(kFile);
    EXPECT_FALSE(table.IsOpen());
    EXPECT_FALSE(table.Open());
    EXPECT_FALSE(table.Problem().empty());
    EXPECT_EQ(table.RecordCount(), 0);
    // Open reports a refused file by returning false, but OpenForWrite throws, so that code about
    // to change records can't go on unnoticed.
    EXPECT_THROW(table.OpenForWrite(), TableError) << "opens once, validates never";
  }

  auto otherVersion = good;
  // The version byte isn't part of the validation: a file with 0x83 there opens without a problem.
  otherVersion[0] = static_cast<char>(0x83);
  WriteFileBytes(kFile, otherVersion);
  DbfTable table(kFile);
  EXPECT_TRUE(table.Open());
  EXPECT_TRUE(table.Problem().empty());
  table.Close();
}

TEST(DbfTable, AHeaderClaimingMissingRecordsIsRefused) {
  TempDir dir;
  {
    DbfTable table(kFile, TwoFields());
    Append(table, {Record("a", "1")});
  }
  auto bytes = FileBytes(kFile);
  // One record is present. A claim of 2 is the near miss: the file has 97 + 10 + 1 = 108 bytes and
  // would need 117, so the marker must not pass for the start of a second record.
  for (const std::uint8_t claimed : {5, 2}) {
    bytes[4] = static_cast<char>(claimed);
    WriteFileBytes(kFile, bytes);
    DbfTable table(kFile);
    EXPECT_FALSE(table.Open());
    EXPECT_NE(table.Problem().find("fewer records"), std::string::npos) << table.Problem();
  }
  bytes[4] = 1;
  bytes.resize(bytes.size() - 1);  // without its end-of-file marker the record is still whole
  WriteFileBytes(kFile, bytes);
  DbfTable table(kFile);
  EXPECT_TRUE(table.Open());
  table.Close();
}

// A table without fields is a valid file: its records are deletion flags
// only, and reading one fills no slots (into a buffer that is no memory).
TEST(DbfTable, ATableWithoutFieldsReadsItsFlags) {
  TempDir dir;
  // Built by hand: a 32-byte header, the terminator, two one-byte records that are just a blank
  // and a '*', and the end marker.
  std::vector<char> bytes(32, '\0');
  bytes[0] = 0x03;
  bytes[4] = 2;   // records
  bytes[8] = 33;  // header length: no descriptors, the terminator
  bytes[10] = 1;  // record length: the flag
  for (const char c : {'\x0D', ' ', '*', '\x1A'}) bytes.push_back(c);
  WriteFileBytes(kFile, bytes);
  DbfTable table(kFile);
  ASSERT_TRUE(table.Open()) << table.Problem();
  EXPECT_EQ(table.SlotLength(), 0u);
  std::vector<char> none;
  char flag = '?';
  ASSERT_TRUE(table.ReadRecord(0, none, flag));
  EXPECT_EQ(flag, ' ');
  ASSERT_TRUE(table.ReadRecord(1, none, flag));
  EXPECT_EQ(flag, '*');
  table.Close();
}

TEST(DbfTable, FileNamesAreFoundWithoutRegardToCase) {
  TempDir dir;
  { DbfTable table("DATEN/player.dbf", TwoFields()); }
  // No fields are passed here, so the table has to find the existing player.dbf and take its
  // fields from there.
  DbfTable table("DATEN\\PLAYER.DBF");
  EXPECT_TRUE(table.Problem().empty());
  EXPECT_TRUE(table.Open());
  table.Close();
  EXPECT_FALSE(std::filesystem::exists("DATEN/PLAYER.DBF"));
}

TEST(DbfTable, MissingDirectoryLeavesANamedProblem) {
  TempDir dir;
  // The constructor doesn't throw when the file can't be created; it keeps the reason in Problem,
  // and the failure surfaces at Open or OpenForWrite.
  DbfTable table("NOWHERE/T.DBF", TwoFields());
  EXPECT_FALSE(table.Problem().empty());
  EXPECT_FALSE(table.Open());
  EXPECT_THROW(table.OpenForWrite(), TableError) << "a change is never dropped in silence";
}

TEST(DbfTable, AChangeToAFileThatWentAwayIsAnError) {
  TempDir dir;
  DbfTable table(kFile, TwoFields());
  // The table was valid when constructed, so OpenForWrite has to notice the loss itself and name
  // the path in its error.
  std::filesystem::remove(kFile);
  try {
    table.OpenForWrite();
    FAIL() << "no error";
  } catch (const TableError& error) {
    EXPECT_NE(std::string(error.what()).find(kFile), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace kelvaro
