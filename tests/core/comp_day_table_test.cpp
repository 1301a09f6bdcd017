/*
 * Exercises the table of competition days against real files in a temporary folder: numbering,
 * reading, changing, deleting and the lookup of a date or text by day number. Raw record
 * operations need the table opened for writing and closed again, while the calls that work on a
 * whole day open and close it themselves. Date lookups go through a cache, so several tests look a
 * date up first and then change the record, to see whether the old answer survives. The last test
 * makes file calls fail and checks that the file and the closed state are unchanged.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "file_faults.h"
#include "records/comp_day_table.h"
#include "temp_dir.h"

namespace kelvaro {
namespace {

using testing::FailCall;
using testing::FileBytes;
using testing::FileFaults;
using testing::FixedToday;
using testing::TempDir;

CompDayEntry Day(const std::string& number, const std::string& date) { return {number, date, "Bowlingcenter", "3-4"}; }

// Builds the raw bytes of a record, with the date already in its stored form of year, month and
// day, so a test can append numbers and dates as they are. The copy has no bound of its own: the
// date must fit its field.
std::vector<char> StoredDay(const std::string& number, const std::string& stored) {
  CompDayItem item;
  item.SetNumber(number);
  std::copy(stored.begin(), stored.end(), item.bytes.begin() + CompDayItem::kDate);
  return {item.bytes.begin(), item.bytes.end()};
}

TEST(CompDayTable, AddReadAndNumbers) {
  TempDir dir;
  FixedToday today("19950312");
  CompDayTable days;
  // The number is made of the year and month of today and a counter. The day added next is dated
  // the 11th, yet only its number matters for the one that follows.
  EXPECT_EQ(days.NewCompDayNumber(), "95030001");
  days.AddCompDay(Day("95030001", "11.03.1995"));
  EXPECT_EQ(days.NewCompDayNumber(), "95030002");

  CompDayEntry entry;
  char deleted = '?';
  ASSERT_TRUE(days.ReadCompDay(0, entry, deleted));
  EXPECT_EQ(entry, Day("95030001", "11.03.1995"));
  EXPECT_EQ(deleted, ' ');
  EXPECT_FALSE(days.IsOpen()) << "closed again, as it was";
  EXPECT_EQ(days.CompDayText("95030001", CompDayTable::kFacilityText), "Bowlingcenter");
  EXPECT_EQ(days.CompDayText("95030001", CompDayTable::kLaneText), "3-4");
  // A selector that is neither of the two text fields gives an empty text, even for a day that
  // exists.
  EXPECT_EQ(days.CompDayText("95030001", 32), "");

  days.OpenForWrite();
  days.DeleteRecord(0);
  days.Close();
  // Reading by index still returns a deleted record and reports its mark; the lookup by number
  // passes over it.
  ASSERT_TRUE(days.ReadCompDay(0, entry, deleted));
  EXPECT_EQ(deleted, '*');
  EXPECT_EQ(entry.number, "95030001");
  EXPECT_EQ(days.CompDayDate("95030001"), "") << "a deleted day has no date";
}

// A number finds its own day only: not a day whose number it begins, nor
// one whose number begins it (a short number from another program's table).
TEST(CompDayTable, ANumberIsNeverTakenForAPrefix) {
  TempDir dir;
  CompDayTable days;
  days.OpenForWrite();
  days.AppendRecord(StoredDay("95030001", "19950305"));
  // The shorter number is stored second on purpose. A search that compared only its seven
  // characters would stop at the first record and answer 05.03.1995.
  days.AppendRecord(StoredDay("9503000", "19950312"));
  days.Close();
  EXPECT_EQ(days.CompDayDate("9503000"), "12.03.1995");
  EXPECT_EQ(days.CompDayDate("950300"), "");
  EXPECT_EQ(days.CompDayDate("95030001"), "05.03.1995");
  EXPECT_EQ(days.CompDayText("950300", CompDayTable::kFacilityText), "");
}

TEST(CompDayTable, DateCacheHoldsTheLastTwentyOneLookups) {
  TempDir dir;
  CompDayTable days;
  days.OpenForWrite();
  // One record more than the cache holds: 95011000 to 95011021.
  for (int i = 0; i < 22; ++i) days.AppendRecord(StoredDay("9501" + std::to_string(1000 + i), "19950101"));
  days.Close();
  EXPECT_EQ(days.CompDayDate("95011000"), "01.01.1995");

  // Change the first day behind the cache's back (the base operation does
  // not empty it): a cached lookup still shows the old date.
  days.OpenForWrite();
  // The qualified name calls the base version directly and so bypasses the table's own
  // UpdateRecord, which would empty the cache.
  days.DbfTable::UpdateRecord(0, StoredDay("95011000", "19960202"));
  days.Close();
  EXPECT_EQ(days.CompDayDate("95011000"), "01.01.1995");
  // Twenty-one other numbers fill every place in the cache, so the first one has to go and its
  // next lookup reads the file.
  for (int i = 1; i <= 21; ++i) days.CompDayDate("9501" + std::to_string(1000 + i));
  EXPECT_EQ(days.CompDayDate("95011000"), "02.02.1996") << "dropped from the cache, searched again";

  days.CompDayDate("99999999");
  days.OpenForWrite();
  days.UpdateRecord(1, StoredDay("95011001", "19970303"));
  days.Close();
  EXPECT_EQ(days.CompDayDate("95011001"), "03.03.1997") << "an update empties the cache";
  EXPECT_EQ(days.CompDayDate(""), "");
}

TEST(CompDayTable, UndeleteAndAppendAlsoEmptyTheCache) {
  TempDir dir;
  CompDayTable days;
  days.AddCompDay(Day("95030001", "11.03.1995"));
  days.OpenForWrite();
  days.DeleteRecord(0);
  days.Close();
  // Both lookups find nothing: one day is deleted, the other not stored yet. If such an empty
  // answer were remembered past the undelete or the append, the checks below would still get no
  // date.
  EXPECT_EQ(days.CompDayDate("95030001"), "");
  EXPECT_EQ(days.CompDayDate("95030002"), "");
  days.OpenForWrite();
  days.UndeleteRecord(0);
  days.Close();
  EXPECT_EQ(days.CompDayDate("95030001"), "11.03.1995");
  days.AddCompDay(Day("95030002", "12.03.1995"));
  EXPECT_EQ(days.CompDayDate("95030002"), "12.03.1995");
}

TEST(CompDayTable, StoreDeleteAndUndeleteChangeOnlyTheRecordAtTheIndex) {
  TempDir dir;
  FixedToday today("19950312");
  CompDayTable days;
  days.AddCompDay(Day("95030001", "11.03.1995"));
  days.AddCompDay(Day("95030002", "12.03.1995"));
  // Puts the old date into the cache, so that the check after Store can tell a fresh answer from a
  // remembered one.
  EXPECT_EQ(days.CompDayDate("95030002"), "12.03.1995");

  // Both texts are too long: the facility is cut after 30 characters, the lane after 6.
  const CompDayEntry changed{"95030002", "19.03.1995", "Kegelzentrum an der Stadthalle Nord", "5-6-7-8"};
  days.Store(1, changed);
  EXPECT_FALSE(days.IsOpen());
  CompDayEntry entry;
  char deleted = '?';
  ASSERT_TRUE(days.ReadCompDay(1, entry, deleted));
  EXPECT_EQ(entry, (CompDayEntry{"95030002", "19.03.1995", "Kegelzentrum an der Stadthalle", "5-6-7-"}))
      << "cut to the widths of the fields";
  EXPECT_EQ(days.CompDayDate("95030002"), "19.03.1995") << "not the cached date";
  // Reading a field by name works on an open table. It shows the stored form, while ReadCompDay
  // turns the date back into day, month and year.
  ASSERT_TRUE(days.Open());
  std::string stored;
  EXPECT_TRUE(days.ReadFieldFromFile(1, "Date", stored));
  days.Close();
  EXPECT_EQ(stored, "19950319");
  ASSERT_TRUE(days.ReadCompDay(0, entry, deleted));
  EXPECT_EQ(entry, Day("95030001", "11.03.1995"));

  days.DeleteCompDay(0);
  ASSERT_TRUE(days.ReadCompDay(0, entry, deleted));
  EXPECT_EQ(deleted, '*');
  EXPECT_EQ(days.CompDayDate("95030001"), "");
  days.UndeleteCompDay(0);
  ASSERT_TRUE(days.ReadCompDay(0, entry, deleted));
  EXPECT_EQ(deleted, ' ');
  EXPECT_EQ(days.CompDayDate("95030001"), "11.03.1995");
  EXPECT_FALSE(days.IsOpen());

  const std::vector<char> before = FileBytes("DATEN/COMPDAY.DBF");
  // The table has two records, so 2 is just past the end and -1 before the start. Neither may
  // append a record or touch an existing one.
  days.Store(2, changed);
  days.Store(-1, changed);
  days.DeleteCompDay(2);
  EXPECT_EQ(FileBytes("DATEN/COMPDAY.DBF"), before) << "no record at those indexes";
}

// A change that fails leaves the file as it was and the table closed, so
// that later work does not run inside a forgotten opening.
TEST(CompDayTable, AChangeThatFailsLeavesTheTableClosed) {
  TempDir dir;
  CompDayTable days;
  days.AddCompDay(Day("95030001", "11.03.1995"));
  const std::vector<char> before = FileBytes("DATEN/COMPDAY.DBF");
  {
    // The first file call inside this block fails with EIO. The block ends before the checks, so
    // that they read the file without faults.
    const FileFaults faults(FailCall(1, EIO));
    EXPECT_THROW(days.Store(0, Day("95030001", "18.03.1995")), TableError);
  }
  EXPECT_FALSE(days.IsOpen());
  {
    const FileFaults faults(FailCall(1, EIO));
    EXPECT_THROW(days.AddCompDay(Day("95030002", "18.03.1995")), TableError);
  }
  EXPECT_FALSE(days.IsOpen());
  // The failed append must not leave a raised record count behind.
  EXPECT_EQ(days.RecordCount(), 1);
  EXPECT_EQ(FileBytes("DATEN/COMPDAY.DBF"), before);
}

}  // namespace
}  // namespace kelvaro
