#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "records/conventions.h"
#include "records/player_table.h"
#include "records/record_number.h"
#include "storage/dbf_table.h"
#include "temp_dir.h"

namespace kelvaro {
namespace {

using testing::FixedToday;
using testing::TempDir;

// A table of numbers as another program may have left it; a number with a
// leading '*' is stored in a deleted record.
void WriteNumbers(DbfTable& table, const std::vector<std::string>& numbers) {
  table.OpenForWrite();
  for (std::string number : numbers) {
    const bool deleted = number.front() == '*';
    if (deleted) number.erase(0, 1);
    std::vector<char> record(table.SlotLength(), '\0');
    std::memcpy(record.data(), number.data(), number.size());
    table.AppendRecord(record);
    if (deleted) table.DeleteRecord(table.RecordCount() - 1);
  }
  table.Close();
}

TEST(NewRecordNumber, FollowsTheLastRecordAndPassesEveryNumberOfItsMonth) {
  const struct {
    std::vector<std::string> stored;
    const char* expected;
  } cases[] = {
      {{}, "26120001"},
      {{"26120001", "26120002"}, "26120003"},
      // The last record's month counts on, as the tables always did, a year
      // later too.
      {{"25120040"}, "26120041"},
      {{"26110017"}, "26120001"},
      // Sorted by name in another program: the last record is not the highest.
      {{"26120001", "26120007", "26120003"}, "26120008"},
      // The last record was written while the clock stood a month back.
      {{"26120005", "26110003"}, "26120006"},
      // A deleted record can be undeleted: its number stays taken.
      {{"26120002", "*26120009", "26120003"}, "26120010"},
      // Texts that are no numbers are passed over.
      {{"2612ABCD", "26120004", "2612", "26120002"}, "26120005"},
  };
  FixedToday today("20261224");
  for (const auto& c : cases) {
    TempDir dir;
    DbfTable table("DATEN/T.DBF", {MakeField("Number", 'C', 8, 0, 0), MakeField("Name", 'C', 10, 0, 1)});
    WriteNumbers(table, c.stored);
    EXPECT_EQ(NewRecordNumber(table, "Number"), c.expected) << ::testing::PrintToString(c.stored);
  }
}

TEST(NewRecordNumber, RefusesOnceTheMonthsNumbersAreUsed) {
  FixedToday today("20261224");
  TempDir dir;
  DbfTable table("DATEN/T.DBF", {MakeField("Number", 'C', 8, 0, 0)});
  WriteNumbers(table, {"26129999", "26120001"});
  EXPECT_THROW(NewRecordNumber(table, "Number"), RecordNumberError);
}

TEST(NewRecordNumber, GivesAPlayerOfASortedRegisterANumberOfItsOwn) {
  FixedToday today("20261224");
  TempDir dir;
  {
    PlayerTable players;
    WriteNumbers(players.Table(), {"26120001", "26120004", "26120002"});
  }
  PlayerTable players;
  EXPECT_EQ(players.NewPlayerNumber(), "26120005");
}

}  // namespace
}  // namespace kelvaro
