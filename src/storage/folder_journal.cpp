/*
 * Keeps the undo note of a data folder as line-based text and carries it out. WriteJournal sends a
 * Journal through Serialised to the disk, and ReadJournal brings it back through Parsed, which
 * accepts a complete text or nothing. UndoInterruptedWork applies the entries in order with Undo,
 * cutting a table back or replacing it by a copy, and removes the journal only after that. An undo
 * that is itself interrupted before then finds the same journal at the next call.
 */
#include "storage/folder_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>

#include "storage/dbf_table.h"
#include "storage/file_copy.h"
#include "storage/file_io.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFirstLine = "kelvaro journal 1";

// Two lower-case digits a byte, so 0x1A becomes "1a". Empty input gives "-", because the journal's
// fields are split at spaces and an empty one would vanish.
std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (const char c : bytes) {
    const auto byte = static_cast<std::uint8_t>(c);
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xF];
  }
  return text.empty() ? "-" : text;
}

// Reverses Hex: "1a" gives 1 << 4 | 10 = 26, while an odd length or a capital digit gives nullopt.
std::optional<std::string> FromHex(std::string_view text) {
  if (text == "-") return std::string();
  if (text.size() % 2 != 0) return std::nullopt;
  auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int high = digit(text[i]), low = digit(text[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes += static_cast<char>(high << 4 | low);
  }
  return bytes;
}

std::string Serialised(const Journal& journal) {
  std::string command = journal.command;
  // A line break inside the command would make its remainder read back as an entry.
  for (char& c : command) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  std::string text = std::string(kFirstLine) + "\ncommand " + command + "\n";
  for (const JournalEntry& entry : journal.entries) {
    if (entry.cutBack) {
      const TableState& state = *entry.cutBack;
      text += "cut " + entry.table + " " + std::to_string(state.recordsEnd) + " " +
              Hex({state.header.data(), state.header.size()}) + " " + Hex(state.tail) + "\n";
    } else {
      text += "copy " + entry.table + " " + entry.copyFrom + "\n";
    }
  }
  return text + "end\n";
}

// A name that stays inside the folder: no separator, no "..".
bool PlainName(std::string_view name) { return !name.empty() && name.find('/') == std::string_view::npos && name != ".." && name != "."; }

std::optional<Journal> Parsed(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kFirstLine) return std::nullopt;
  if (!std::getline(in, line) || !line.starts_with("command ")) return std::nullopt;
  Journal journal;
  journal.command = line.substr(8);
  while (std::getline(in, line)) {
    // A text cut off part-way lacks this line, and one that goes on after it is refused too, so
    // entries are handed out only from a whole journal.
    if (line == "end") return in.peek() == EOF ? std::optional(journal) : std::nullopt;
    std::istringstream words(line);
    std::string kind, table;
    words >> kind >> table;
    if (!PlainName(table)) return std::nullopt;
    JournalEntry entry{table, {}, {}};
    if (kind == "cut") {
      TableState state;
      std::string header, tail;
      if (!(words >> state.recordsEnd >> header >> tail) || state.recordsEnd < 0) return std::nullopt;
      const auto headerBytes = FromHex(header);
      const auto tailBytes = FromHex(tail);
      // The header must decode to exactly the array's size, since the copy below fills the array
      // without a check of its own.
      if (!headerBytes || headerBytes->size() != state.header.size() || !tailBytes) return std::nullopt;
      std::copy(headerBytes->begin(), headerBytes->end(), state.header.begin());
      state.tail = *tailBytes;
      entry.cutBack = state;
    } else if (kind == "copy") {
      if (!(words >> entry.copyFrom) || entry.copyFrom.empty() || entry.copyFrom.front() == '/' ||
          entry.copyFrom.find("..") != std::string::npos)
        return std::nullopt;
    } else {
      return std::nullopt;
    }
    std::string extra;
    if (words >> extra) return std::nullopt;
    journal.entries.push_back(std::move(entry));
  }
  return std::nullopt;  // no "end": not a whole journal
}

[[noreturn]] void Fail(const fs::path& folder, const std::string& what, int error = 0) {
  throw TableError((folder / kJournalFileName).string() + ": " + what + (error != 0 ? " (" + ErrorText(error) + ")" : ""));
}

// A table can have been left so by the command only when it still has the
// layout of the state and holds at least its records.
bool CanCutBack(int fd, const TableState& state) {
  std::array<char, kDbfHeaderSize> bytes{};
  struct stat status{};
  if (!ReadFileAt(fd, 0, bytes) || ::fstat(fd, &status) != 0) return false;
  const DbfHeader now = DbfHeader::FromBytes(bytes);
  const DbfHeader then = DbfHeader::FromBytes(state.header);
  // The count may have grown but not shrunk: a state of 10 records fits a table that now has 12,
  // or 10 when it was already put back, but not 9. A file shorter than recordsEnd is refused
  // because setting it to that length would pad it with zeros.
  return now.headerLength == then.headerLength && now.recordLength == then.recordLength &&
         now.recordCount >= then.recordCount && status.st_size >= state.recordsEnd;
}

void Undo(const fs::path& folder, const JournalEntry& entry) {
  const fs::path table = folder / entry.table;
  if (!entry.cutBack) {
    if (!ReplaceByCopy(folder / entry.copyFrom, table))
      Fail(folder, entry.table + " cannot be put back from " + entry.copyFrom, errno);
    return;
  }
  const int fd = ::open(table.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) Fail(folder, entry.table + " cannot be opened to be put back", errno);
  const bool fits = CanCutBack(fd, *entry.cutBack);
  const bool restored = fits && RestoreTableState(fd, table.string(), *entry.cutBack) && SyncFile(fd, table.string());
  // Kept here because closing the file may change errno.
  const int error = errno;
  ::close(fd);
  if (!fits) Fail(folder, entry.table + " is not the table this journal was written for; move the journal away to open the folder as it is");
  if (!restored) Fail(folder, entry.table + " cannot be put back", error);
}

}  // namespace

void WriteJournal(const fs::path& folder, const Journal& journal) {
  const fs::path path = folder / kJournalFileName;
  const fs::path temporary = folder / (std::string(kJournalFileName) + ".new");
  const std::string text = Serialised(journal);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) Fail(folder, "cannot be created", errno);
  // The contents must reach the disk before the rename gives them the journal's name; the folder
  // is flushed last so that the name itself survives a power cut.
  const bool written = WriteFile(fd, temporary.string(), text) && SyncFile(fd, temporary.string());
  int error = errno;
  ::close(fd);
  if (written && RenameFile(temporary, path) && SyncFolder(folder)) return;
  // When the text was written, the rename or the folder flush failed and errno is still its own;
  // otherwise the value kept before close counts. Both names are removed below, since the rename
  // may have succeeded before the flush failed.
  error = written ? errno : error;
  RemoveFile(temporary);
  RemoveFile(path);
  Fail(folder, "cannot be written", error);
}

void RemoveJournal(const fs::path& folder) {
  if (!RemoveFile(folder / kJournalFileName) || !SyncFolder(folder)) Fail(folder, "cannot be removed", errno);
}

std::optional<Journal> ReadJournal(const fs::path& folder) {
  const fs::path path = folder / kJournalFileName;
  std::error_code error;
  // The status is that of the name itself, so a journal that is a dangling link counts as present
  // and fails below instead of passing for no journal.
  if (!fs::exists(fs::symlink_status(path, error))) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A file that cannot be opened leaves the stream failed and is treated like a text that does not
  // parse.
  const std::optional<Journal> journal = in ? Parsed(text.str()) : std::nullopt;
  if (!journal)
    Fail(folder, "an unfinished change of the tables left this note, which cannot be read; "
                 "the tables are not opened until it is dealt with");
  return journal;
}

std::optional<std::string> UndoInterruptedWork(const fs::path& folder) {
  // A copy of the journal that was never renamed into place held no promise.
  RemoveFile(folder / (std::string(kJournalFileName) + ".new"));
  const std::optional<Journal> journal = ReadJournal(folder);
  if (!journal) return std::nullopt;
  for (const JournalEntry& entry : journal->entries) Undo(folder, entry);
  // The folder is flushed while the journal still exists, so a power cut up to here leads to
  // another undo.
  if (!SyncFolder(folder)) Fail(folder, "the folder cannot be flushed", errno);
  RemoveJournal(folder);
  return journal->command;
}

}  // namespace kelvaro
