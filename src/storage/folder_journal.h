#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "storage/table_state.h"

namespace kelvaro {

// A note kept in a data folder while a command changes several of its
// tables, saying how to put them back as they were. It is written and
// flushed before the first change and removed after the last; the next
// opening of the folder that finds it puts the tables back
// (UndoInterruptedWork). So a kill at any moment leaves the tables either as
// the command leaves them or as they were before it.
struct JournalEntry {
  std::string table;  // the file's name in the folder
  // Either the table is cut back to this state...
  std::optional<TableState> cutBack;
  // ...or replaced by a copy of this file (a path relative to the folder).
  std::string copyFrom;

  bool operator==(const JournalEntry&) const = default;
};

struct Journal {
  std::string command;  // what was interrupted, in words for the user
  std::vector<JournalEntry> entries;

  bool operator==(const Journal&) const = default;
};

inline constexpr const char* kJournalFileName = "kelvaro.journal";

// Writes the journal into the folder in one step (a temporary file renamed
// into place) and flushes it. Throws TableError when it cannot.
void WriteJournal(const std::filesystem::path& folder, const Journal& journal);
// Removes the folder's journal (and flushes the folder). Throws TableError
// when it cannot.
void RemoveJournal(const std::filesystem::path& folder);
// The folder's journal; nothing when there is none. Throws TableError when
// it is there but cannot be read.
std::optional<Journal> ReadJournal(const std::filesystem::path& folder);

// Puts back the tables of a journal found in the folder and removes it.
// Returns the command it interrupted, or nothing when there was no journal.
// Throws TableError, leaving the journal, when it cannot be read or a table
// is not one the journal can have been written for.
std::optional<std::string> UndoInterruptedWork(const std::filesystem::path& folder);

}  // namespace kelvaro
