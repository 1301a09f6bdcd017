/*
 * Makes the appends to several tables one unit by bracketing them with a journal. The constructor
 * opens the tables, records their states and writes the journal before the caller can append;
 * Commit or RollBack then ends the work, and done_ tells the destructor whether anything is left
 * to do. Both endings flush the tables before they remove the journal. states_ runs parallel to
 * tables_, so one index means the same table in both.
 */
#include "storage/table_transaction.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "storage/file_io.h"
#include "storage/folder_journal.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;

fs::path FolderOf(const std::vector<DbfTable*>& tables) {
  if (tables.empty()) throw std::invalid_argument("a transaction needs tables");
  const fs::path folder = fs::path(tables.front()->Path()).parent_path();
  for (const DbfTable* table : tables) {
    // Paths are compared as written, so two spellings of the same folder count as different
    // folders.
    if (fs::path(table->Path()).parent_path() != folder)
      throw std::invalid_argument("the tables of a transaction lie in one folder");
  }
  return folder.empty() ? fs::path(".") : folder;
}

// Flushes a table file that is closed.
void Sync(const DbfTable& table) {
  const int fd = ::open(table.Path().c_str(), O_RDONLY | O_CLOEXEC);
  const bool synced = fd >= 0 && SyncFile(fd, table.Path());
  const int error = errno;
  if (fd >= 0) ::close(fd);
  if (!synced) throw TableError(table.FileName() + ": the table file cannot be flushed to the disk (" + ErrorText(error) + ")");
}

}  // namespace

TableTransaction::TableTransaction(std::string command, std::vector<DbfTable*> tables)
    : folder_(FolderOf(tables)), tables_(std::move(tables)) {
  Journal journal{std::move(command), {}};
  // Counts the openings that succeeded: if the third of three tables fails, only the first two are
  // abandoned.
  std::size_t opened = 0;
  try {
    for (DbfTable* table : tables_) {
      table->OpenForWrite();
      ++opened;
      states_.push_back(table->State());
      journal.entries.push_back({fs::path(table->Path()).filename().string(), states_.back(), {}});
    }
    WriteJournal(folder_, journal);
  } catch (...) {
    for (std::size_t i = 0; i < opened; ++i) tables_[i]->Abandon();
    throw;
  }
}

TableTransaction::~TableTransaction() {
  try {
    RollBack();
  } catch (...) {
    // The journal stays; the next opening of the folder puts the tables back.
  }
}

void TableTransaction::Commit() {
  if (done_) return;
  for (DbfTable* table : tables_) table->Close();
  for (const DbfTable* table : tables_) Sync(*table);
  // Until this removal a kill leads to an undo at the next opening. done_ is set after it, so a
  // Commit that throws leaves the roll-back to be done.
  RemoveJournal(folder_);
  done_ = true;
}

void TableTransaction::RollBack() {
  if (done_) return;
  // Set before the work, so the destructor does not repeat a roll-back that failed.
  done_ = true;
  std::string problem;
  for (std::size_t i = 0; i < tables_.size(); ++i) {
    try {
      tables_[i]->RollBack(states_[i]);
    } catch (const TableError& error) {
      // The remaining tables are still rolled back; the first failure is the one reported, and it
      // keeps the journal from being removed below.
      if (problem.empty()) problem = error.what();
    }
  }
  if (problem.empty()) {
    try {
      for (const DbfTable* table : tables_) Sync(*table);
      RemoveJournal(folder_);
      return;
    } catch (const TableError& error) {
      problem = error.what();
    }
  }
  throw RollBackError(problem + "; the tables are put back as they were when the data folder is opened again");
}

}  // namespace kelvaro
