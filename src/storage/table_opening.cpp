/*
 * Ties one opening of a table to a scope, with open_ telling whether it still has to be ended.
 */
#include "storage/table_opening.h"

namespace kelvaro {
namespace {

bool OpenFor(DbfTable& table, TableOpening::For purpose) {
  if (purpose == TableOpening::For::Reading) return table.Open();
  table.OpenForWrite();
  return true;
}

}  // namespace

TableOpening::TableOpening(DbfTable& table, For purpose) : table_(table), open_(OpenFor(table, purpose)) {}

TableOpening::~TableOpening() {
  // Comparing counts lets a scope that began during another exception's unwinding still end
  // normally.
  if (open_) table_.CloseFromDestructor(std::uncaught_exceptions() > exceptions_);
}

void TableOpening::Close() {
  if (!open_) return;
  // Cleared first, so the destructor does not end the opening again when Close throws.
  open_ = false;
  table_.Close();
}

}  // namespace kelvaro
