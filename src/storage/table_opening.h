#pragma once

#include <exception>

#include "storage/dbf_table.h"

namespace kelvaro {

// One opening of a table for the time of a scope: DbfTable::Open, or
// OpenForWrite before a change, and its end when the scope ends. Openings
// nest, so a table that was open already stays open after it. The end
// commits (see DbfTable::Close) when the work ended normally and abandons
// (see DbfTable::Abandon: the records appended are cut off, nothing is
// written) while an exception unwinds. The destructor never throws, so a
// header that cannot be written goes untold there: work that changed the
// table, or whose caller hears of every failure, ends it with Close.
class TableOpening {
 public:
  enum class For { Reading, Writing };

  // For reading the table is opened when it can be (see IsOpen); for
  // writing TableError is thrown when it cannot.
  explicit TableOpening(DbfTable& table, For purpose = For::Reading);
  ~TableOpening();

  TableOpening(const TableOpening&) = delete;
  TableOpening& operator=(const TableOpening&) = delete;

  bool IsOpen() const { return open_; }
  // Ends the opening now as DbfTable::Close does: throws TableError when
  // the header cannot be written.
  void Close();

 private:
  DbfTable& table_;
  bool open_;
  int exceptions_ = std::uncaught_exceptions();
};

}  // namespace kelvaro
