#pragma once

#include <string>
#include <string_view>

#include "storage/dbf_table.h"

namespace kelvaro {

// The number for a new record of `table`: after the last record's number, as
// the tables have always been numbered, and past every number of that month
// the table already holds. A table kept in another order (sorted by another
// program, or whose last record was written while the clock was wrong) never gets a number
// twice, while a table in number order gets the same numbers as always.
std::string NewRecordNumber(DbfTable& table, std::string_view numberField);

}  // namespace kelvaro
