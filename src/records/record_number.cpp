/*
 * Steps on from the last record's number, then past the greatest one in the table that shares its
 * first four characters.
 */
#include "records/record_number.h"

#include "records/conventions.h"
#include "storage/table_opening.h"

namespace kelvaro {

std::string NewRecordNumber(DbfTable& table, std::string_view numberField) {
  if (table.RecordCount() == 0) return NextNumber({});
  TableOpening opening(table);
  std::string last;
  if (opening.IsOpen()) table.ReadFieldFromFile(table.RecordCount() - 1, numberField, last);
  std::string number = NextNumber(last);
  // The year and month of the new number.
  const std::string greatest = table.GreatestNumberStartingWith(numberField, std::string_view(number).substr(0, 4));
  opening.Close();
  // Text order matches number order only at equal length, so a greatest number of another length
  // is ignored.
  if (greatest.size() == number.size() && greatest >= number) number = NextNumber(greatest);
  return number;
}

}  // namespace kelvaro
