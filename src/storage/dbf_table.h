#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "storage/dbf_format.h"
#include "storage/table_state.h"

namespace kelvaro {

// A failure the program cannot go on from: a table whose records cannot be
// loaded, a failed reopening before a write, a failed read or write of the
// file. The message names the file and the cause.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One dBase table file with an in-memory copy of its first 16000 records.
// Records are addressed by their 0-based index and found by linear search;
// they pass in and out in the slot layout (see RecordLayout). Every read and
// search needs the table open: callers bracket their work with Open (or
// OpenForWrite before a change) and Close; openings nest, and the outermost
// Close writes the header back, which commits the records appended since
// the outermost Open. Until then they are not part of the table: a failed
// write, Abandon or the destructor cuts them off again, so that the file
// always ends as a valid table does.
class DbfTable {
 public:
  static constexpr std::int32_t kCacheCapacity = 16000;

  // Over an existing file: reads its header and descriptors and loads the
  // cache. A file that does not validate leaves the table closed for good
  // (see Problem). Throws TableError when the records cannot be loaded.
  explicit DbfTable(std::string fileName);
  // Creates (or truncates) the file with these fields and no records.
  // A file that cannot be written whole is removed again (see Problem).
  DbfTable(std::string fileName, const std::vector<DbfField>& fields);
  // Over the file when it can be opened for reading and writing, else
  // creating it with the schema. A file that is there but cannot be opened
  // for writing, or holds other fields, leaves the table closed for good
  // (see Problem).
  struct OpenOrCreate {};
  DbfTable(OpenOrCreate, std::string fileName, const std::vector<DbfField>& schema);
  // Abandons an opening that was not closed (see Abandon).
  virtual ~DbfTable();

  DbfTable(const DbfTable&) = delete;
  DbfTable& operator=(const DbfTable&) = delete;

  bool Open();
  // Opens the table before a change (or adds to the nesting when it is
  // open). When the file cannot be opened for writing it throws TableError,
  // so that no change is ever dropped in silence.
  void OpenForWrite();
  // Ends an opening; the outermost writes the header back. Throws TableError
  // when the header cannot be written, after cutting off the records
  // appended since the outermost Open and closing the file.
  void Close();
  // Ends an opening without committing it, and never throws: the outermost
  // cuts off the records appended since the outermost Open and closes the
  // file without writing its header. For work that failed.
  void Abandon() noexcept;
  // Ends an opening from a guard's destructor, never throwing: as Close when
  // the guarded work ended normally, as Abandon while an exception unwinds
  // or when the header cannot be written.
  void CloseFromDestructor(bool unwinding) noexcept;

  // The state of the file now (the table must be open), to be put back with
  // RollBack. Throws TableError when the file cannot be read.
  TableState State();
  // Puts the file back to `state`, taken with State() before records were
  // appended, and the table with it (record count, cache); the table is
  // closed afterwards whatever its nesting. Throws TableError when the file
  // cannot be put back.
  void RollBack(const TableState& state);
  bool IsOpen() const { return isOpen_; }
  std::int32_t RecordCount() const { return static_cast<std::int32_t>(header_.recordCount); }

  // Why the table cannot be used (its file could not be created, or does not
  // validate), or the empty text when it can.
  const std::string& Problem() const { return problem_; }
  const std::string& FileName() const { return fileName_; }
  // The file's path as found on this system (see ResolvePath).
  const std::string& Path() const { return path_; }
  const std::vector<DbfField>& Fields() const { return fields_; }
  const RecordLayout& Layout() const { return layout_; }
  // Bytes of one record in the slot layout.
  std::size_t SlotLength() const { return layout_.SlotLength(); }

  // Reads record `index` into `buffer` (at least SlotLength bytes);
  // deletedFlag receives '*' for a deleted record.
  virtual bool ReadRecord(std::int32_t index, std::span<char> buffer, char& deletedFlag);
  // Only the deletion flag of record `index` ('*' for a deleted record),
  // without decoding its fields.
  bool ReadDeletedFlag(std::int32_t index, char& deletedFlag);
  // The text of one field of an active record.
  virtual bool ReadField(std::int32_t index, std::string_view fieldName, std::string& text);
  // The same for the field with this ordinal (see Layout().FindField), for
  // walks over many records that need one field of each.
  bool ReadFieldAt(std::int32_t index, std::size_t field, std::string& text);
  // The text of one field straight from the file, deleted records included.
  virtual bool ReadFieldFromFile(std::int32_t index, std::string_view fieldName, std::string& text);
  virtual void DeleteRecord(std::int32_t index);
  virtual void UndeleteRecord(std::int32_t index);
  virtual void AppendRecord(std::span<const char> buffer);
  virtual void UpdateRecord(std::int32_t index, std::span<const char> buffer);
  // Whether record `index` of the file is already what UpdateRecord would
  // write there from `buffer`, so that the write would change nothing.
  bool HoldsRecord(std::int32_t index, std::span<const char> buffer);
  // Counts as a change without one: the outermost Close puts today's date
  // into the header, as after a write.
  void MarkChanged() {
    if (isOpen_) modified_ = true;
  }
  // The first active record from index 0 whose field equals value exactly.
  virtual bool FindFirst(std::string_view fieldName, std::string_view value, std::int32_t& index);
  // The same, starting at the record `index` (included).
  virtual bool FindNext(std::string_view fieldName, std::string_view value, std::int32_t& index);
  // Of the field's texts that are digits only and begin with `prefix`, the
  // greatest (empty when there is none), over every record, deleted ones
  // included, compared as texts (as record numbers of one length are).
  std::string GreatestNumberStartingWith(std::string_view fieldName, std::string_view prefix);

 private:
  class Search;

  void InitExisting();
  void InitNew(const std::vector<DbfField>& fields);
  bool OpenFile();
  void LoadCache();
  std::int64_t RecordPosition(std::int32_t index) const;
  std::int32_t CachedCount() const;
  char* CachedImage(std::int32_t index);
  // The file image of a record (flag byte included), from the cache or the
  // file; nullptr when it cannot be read.
  const char* Image(std::int32_t index);
  const char* ImageFromFile(std::int32_t index);
  void ReadExactly(std::int64_t position, char* data, std::size_t length, const char* what);
  void WriteAt(std::int64_t position, const char* data, std::size_t length);
  void WriteFlag(std::int32_t index, char flag);
  // Puts the file and the table back as they were before the first append
  // of this opening; false when the file could not be put back.
  bool CutBack() noexcept;
  void Restore(const TableState& state);
  void CloseFile() noexcept;
  [[noreturn]] void Fail(const std::string& what, int error) const;

  std::string fileName_;
  std::string path_;
  DbfHeader header_;
  std::vector<DbfField> fields_;
  RecordLayout layout_;
  int fd_ = -1;
  bool modified_ = false;
  bool isOpen_ = false;
  int nesting_ = 0;
  std::string problem_;
  bool refused_ = false;  // the file is not of the expected layout
  // The file before the first append of the current opening.
  std::optional<TableState> beforeAppends_;
  // Images of the records 0 .. CachedCount() - 1, record length bytes each.
  std::vector<char> cache_;
  // A window of the file beyond the cache, read in large blocks so that
  // walking the records past the cache costs few system calls.
  std::vector<char> window_;
  std::int64_t windowStart_ = 0;
  std::size_t windowLength_ = 0;
};

// Why the file at `path` is not a table of these fields that DbfTable
// would open (its checks, made without writing); nothing when it is one.
std::optional<std::string> TableFileProblem(const std::string& path, const std::vector<DbfField>& schema);

}  // namespace kelvaro
