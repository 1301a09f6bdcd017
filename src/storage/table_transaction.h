#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "storage/dbf_table.h"

namespace kelvaro {

// The tables of a transaction could not be put back; its journal stays, so
// that the next opening of the folder puts them back. Nothing may be written
// to the tables before that.
class RollBackError : public TableError {
 public:
  using TableError::TableError;
};

// Appends to several tables of one folder that land all together or not at
// all, also across a write error, a full disk or a kill. The tables are
// opened for writing and their states written to the folder's journal
// (folder_journal.h) before the first append; Commit writes their headers,
// flushes them and removes the journal. Until then RollBack, the destructor
// or, after a kill, the next opening of the folder puts every table back.
class TableTransaction {
 public:
  // The tables must lie in one folder. `command` names the work for the
  // user, should it be undone at the next opening. Throws TableError, with
  // nothing changed, when a table cannot be opened for writing or the
  // journal cannot be written.
  TableTransaction(std::string command, std::vector<DbfTable*> tables);
  // Rolls back what was not committed; never throws (a table that cannot
  // be put back is put back at the next opening of the folder).
  ~TableTransaction();

  TableTransaction(const TableTransaction&) = delete;
  TableTransaction& operator=(const TableTransaction&) = delete;

  // Throws TableError when a header, a flush or the removal of the journal
  // fails; RollBack (or the destructor) then puts the tables back.
  void Commit();
  // Puts every table back as it was when the transaction began and removes
  // the journal; the tables are closed. Throws RollBackError when a table or
  // the journal cannot be dealt with.
  void RollBack();

 private:
  std::filesystem::path folder_;
  std::vector<DbfTable*> tables_;
  std::vector<TableState> states_;
  bool done_ = false;
};

}  // namespace kelvaro
