/*
 * Gives access to one dBase table file by record index. The first records are held in a cache
 * filled at construction, later ones are read through a window of larger blocks, and a change to a
 * record goes to the file first and to the copies in memory after it. Openings nest, and the
 * outermost Close writes the header with the new record count, which is what commits appended
 * records. Until then beforeAppends_ keeps the state to which CutBack returns the table when a
 * write fails or the opening is abandoned.
 */
#include "storage/dbf_table.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>

#include "storage/code_page.h"
#include "storage/file_io.h"
#include "storage/file_path.h"

namespace kelvaro {
namespace {

// Records past the cache are read in blocks of about this many bytes.
constexpr std::size_t kWindowBytes = 256 * 1024;

constexpr const char* kNotATable = "is not a readable dBase table: ";

// Reads and checks the header and the descriptors of the table file `fd`;
// why it is not a table this system can read safely, or nothing.
std::optional<std::string> ReadLayout(int fd, DbfHeader& header, std::vector<DbfField>& fields) {
  std::array<char, kDbfHeaderSize> headerBytes{};
  if (!ReadFileAt(fd, 0, headerBytes)) return "its header cannot be read";
  header = DbfHeader::FromBytes(headerBytes);

  // The count comes from a header not yet checked, but 16 bits limit it to 65535 descriptors,
  // about 2 MB. A file that does not hold them fails at the read.
  const std::size_t count = header.DescriptorCount();
  std::vector<char> descriptors(count * kDbfDescriptorSize);
  if (!ReadFileAt(fd, kDbfHeaderSize, descriptors)) return "its field descriptors cannot be read";
  fields.clear();
  for (std::size_t i = 0; i < count; ++i) {
    fields.push_back(DbfField::FromBytes(
        std::span<const char, kDbfDescriptorSize>(descriptors.data() + i * kDbfDescriptorSize, kDbfDescriptorSize)));
  }

  char terminator = 0;
  // A header length of 0 is ruled out first, as the terminator would then be looked for at
  // position -1.
  if (header.headerLength == 0 || !ReadFileAt(fd, header.headerLength - 1, {&terminator, 1}) ||
      terminator != kDbfHeaderTerminator)
    return "its header has no terminator";
  if (auto problem = LayoutProblem(header, fields)) return problem;
  // Record indexes are signed 32-bit numbers, so records beyond that range could not be addressed.
  if (header.recordCount > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
    return "its record count is out of range";
  // Records the header claims but the file does not hold would fail every
  // read past them, record by record; such a file is damaged.
  struct stat status{};
  // Computed in 64 bits: 2,000,000 records of 4096 bytes already need 8,192,000,000 bytes. A
  // longer file passes, since an end-of-file marker may follow the records.
  const std::int64_t needed = header.headerLength + static_cast<std::int64_t>(header.recordCount) * header.recordLength;
  if (::fstat(fd, &status) != 0 || status.st_size < needed)
    return "it holds fewer records than its header says (" + std::to_string(header.recordCount) + ")";
  return std::nullopt;
}

// A file of another layout would be misread field by field.
bool SameFields(const std::vector<DbfField>& fields, const std::vector<DbfField>& schema) {
  // The number and order of the fields must agree as well. Type, decimals and ordinal are not
  // compared, and names may differ in the case of a-z or in blanks against underscores.
  return std::equal(fields.begin(), fields.end(), schema.begin(), schema.end(), [](const DbfField& a, const DbfField& b) {
    return LookupFieldName(a.name) == LookupFieldName(b.name) && a.width == b.width;
  });
}

constexpr const char* kOtherFields = "does not hold the fields of this table";

}  // namespace

std::optional<std::string> TableFileProblem(const std::string& path, const std::vector<DbfField>& schema) {
  // Opened for reading only, so a write-protected file can be examined too.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "cannot be opened: " + ErrorText(errno);
  DbfHeader header;
  std::vector<DbfField> fields;
  const std::optional<std::string> why = ReadLayout(fd, header, fields);
  ::close(fd);
  if (why) return kNotATable + *why;
  if (!SameFields(fields, schema)) return kOtherFields;
  return std::nullopt;
}

// Compares one field of file images with a value, in the OEM character set
// and without decoding the record: the field's text (trailing blanks removed,
// ending at a zero byte) must equal the value exactly.
class DbfTable::Search {
 public:
  Search(const RecordLayout& layout, std::size_t field, std::string_view value)
      : offset_(1 + layout.ImageOffset(field)), width_(layout.Width(field)), value_(AnsiToOem(value)) {
    // A field's text never ends in a blank, never holds a zero byte and is
    // never longer than the field.
    possible_ = value_.size() <= width_ && value_.find('\0') == std::string::npos &&
                (value_.empty() || value_.back() != ' ');
    // The value as a field normally stores it, for a single comparison: "AB" in a field of width 4
    // becomes "AB" and two blanks. A value longer than the field is cut here, so Possible must be
    // asked before Matches.
    padded_ = value_;
    padded_.resize(width_, ' ');
  }

  bool Possible() const { return possible_; }

  bool Matches(const char* image) const {
    if (image[0] == kDbfDeletedFlag) return false;
    const char* field = image + offset_;
    if (std::memcmp(field, padded_.data(), width_) == 0) return true;
    const std::size_t length = value_.size();
    // The other stored form ends the text with a zero byte, and what follows it does not count.
    // Testing the length first keeps field[length] inside the field; a value of full width has
    // only the padded form.
    return length < width_ && field[length] == '\0' && std::memcmp(field, value_.data(), length) == 0;
  }

 private:
  std::size_t offset_;
  std::size_t width_;
  std::string value_;
  std::string padded_;
  bool possible_ = false;
};

DbfTable::DbfTable(std::string fileName) : fileName_(std::move(fileName)), path_(ResolvePath(fileName_)) {
  InitExisting();
}

DbfTable::DbfTable(std::string fileName, const std::vector<DbfField>& fields)
    : fileName_(std::move(fileName)), path_(ResolvePath(fileName_)) {
  InitNew(fields);
}

DbfTable::DbfTable(OpenOrCreate, std::string fileName, const std::vector<DbfField>& schema)
    : fileName_(std::move(fileName)), path_(ResolvePath(fileName_)) {
  // This opening only tests that the file is there and writable; InitExisting opens it again to
  // read it.
  if (const int fd = ::open(path_.c_str(), O_RDWR | O_CLOEXEC); fd >= 0) {
    ::close(fd);
  } else {
    // A table that is there but cannot be opened for writing (read-only)
    // is refused, not created anew over it.
    const int error = errno;
    struct stat status{};
    if (::stat(path_.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
      problem_ = "cannot be written: " + ErrorText(error);
      // From here on OpenFile fails at once, whatever becomes of the file later.
      refused_ = true;
      return;
    }
    InitNew(schema);
    return;
  }
  InitExisting();
  if (!problem_.empty()) return;
  if (!SameFields(fields_, schema)) {
    problem_ = kOtherFields;
    refused_ = true;
    // The default header has no records and a record length of 0, so together with the emptied
    // cache nothing of the foreign file can be reached by index.
    header_ = DbfHeader{};
    cache_.clear();
  }
}

// A file that cannot be opened throws, while one that opens but is no readable table only leaves
// its reason in problem_. Callers therefore have to look at problem_ after construction.
void DbfTable::InitExisting() {
  if (!Open()) {
    if (problem_.empty()) Fail("the table file cannot be opened", errno);
    return;
  }
  Close();
  LoadCache();
}

void DbfTable::InitNew(const std::vector<DbfField>& fields) {
  fields_ = fields;
  layout_ = RecordLayout(fields);
  header_.SetDate(Today());
  // The length may not fit in 16 bits, which LayoutProblem notices by comparing it with the full
  // sum: 2048 fields need 65569 bytes, which would be stored as 33.
  header_.headerLength = static_cast<std::uint16_t>(kDbfHeaderSize * (fields.size() + 1) + 1);
  header_.recordLength = static_cast<std::uint16_t>(layout_.ImageLength() + 1);
  if (auto problem = LayoutProblem(header_, fields)) {
    problem_ = "cannot be created: " + *problem;
    return;
  }
  std::vector<char> bytes;
  const auto headerBytes = header_.ToBytes();
  bytes.insert(bytes.end(), headerBytes.begin(), headerBytes.end());
  for (const DbfField& field : fields) {
    const auto descriptor = field.ToBytes();
    bytes.insert(bytes.end(), descriptor.begin(), descriptor.end());
  }
  bytes.push_back(kDbfHeaderTerminator);

  // O_TRUNC empties a file that already exists under this path, so the layout is checked before
  // this point.
  const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    problem_ = "cannot be created: " + ErrorText(errno);
    return;
  }
  const bool written = WriteFile(fd, path_, bytes);
  // Saved at once, because close may change errno. The other error paths here do the same.
  const int error = errno;
  ::close(fd);
  if (!written) {
    // Half a header would be a damaged table at the next start.
    problem_ = "cannot be written: " + ErrorText(error);
    RemoveFile(path_);
  }
}

DbfTable::~DbfTable() {
  // With the nesting cleared, Abandon acts as the outermost one: a table destroyed while open
  // gives up the records appended since it was opened.
  nesting_ = 0;
  Abandon();
}

bool DbfTable::OpenFile() {
  if (refused_) return false;
  const int fd = ::open(path_.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  DbfHeader header;
  std::vector<DbfField> fields;
  if (auto why = ReadLayout(fd, header, fields)) {
    problem_ = kNotATable + *why;
    ::close(fd);
    return false;
  }
  // The members change only after the layout has been accepted, so a failed opening leaves the
  // header and fields of the previous one in place.
  fd_ = fd;
  header_ = header;
  fields_ = std::move(fields);
  layout_ = RecordLayout(fields_);
  problem_.clear();
  windowLength_ = 0;
  return true;
}

bool DbfTable::Open() {
  if (isOpen_) {
    // Counts the openings beyond the first. After two calls of Open it is 1; the first Close takes
    // it back to 0 and the second closes the file.
    ++nesting_;
    return true;
  }
  isOpen_ = OpenFile();
  return isOpen_;
}

void DbfTable::OpenForWrite() {
  if (isOpen_) {
    ++nesting_;
    return;
  }
  if (!Open()) {
    // Without a text in problem_ the reason is the system's error. Otherwise that text is the
    // reason, and 0 keeps an unrelated errno out of the message.
    if (problem_.empty()) Fail("the table file cannot be opened for writing", errno);
    Fail("the table file cannot be opened for writing (it " + problem_ + ")", 0);
  }
}

void DbfTable::Close() {
  if (!isOpen_) return;
  if (nesting_ > 0) {
    --nesting_;
    return;
  }
  // A copy gets the new date, so header_ changes only once the write has succeeded. The header is
  // written even when nothing was modified, but then keeps its date.
  DbfHeader header = header_;
  if (modified_) header.SetDate(Today());
  if (!WriteFileAt(fd_, path_, 0, header.ToBytes())) {
    const int error = errno;
    // CutBack needs the open descriptor and so comes before CloseFile; Fail throws and must come
    // last.
    CutBack();
    CloseFile();
    Fail("the table header cannot be written", error);
  }
  header_ = header;
  CloseFile();
}

void DbfTable::Abandon() noexcept {
  if (!isOpen_) return;
  // An inner Abandon only ends its own opening. Whether the appended records stay is decided by
  // the outermost one.
  if (nesting_ > 0) {
    --nesting_;
    return;
  }
  CutBack();
  CloseFile();
}

void DbfTable::CloseFromDestructor(bool unwinding) noexcept {
  // While an exception is passing through, the work is incomplete and its appended records are not
  // committed. Otherwise Close is tried, and its exception must not leave a noexcept function,
  // which would end the program.
  if (unwinding) {
    Abandon();
    return;
  }
  try {
    Close();
  } catch (...) {
    // Close has cut off the uncommitted records and closed the file; a
    // destructor has no one to tell.
  }
}

void DbfTable::CloseFile() noexcept {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  modified_ = false;
  isOpen_ = false;
  nesting_ = 0;
  windowLength_ = 0;
  // After a successful Close the appended records are final; the next opening takes a state of its
  // own before its first append.
  beforeAppends_.reset();
}

TableState DbfTable::State() {
  if (!isOpen_) Fail("the table is not open", 0);
  std::optional<TableState> state = ReadTableState(fd_, header_);
  if (!state) Fail("the table file cannot be read", errno);
  return *std::move(state);
}

void DbfTable::Restore(const TableState& state) {
  // The header comes first, because the record count and length used below are taken from it. The
  // cache is only ever shortened here: with 12 records cached and a state of 10, the last two are
  // dropped.
  header_ = DbfHeader::FromBytes(state.header);
  const std::size_t cached = static_cast<std::size_t>(std::min(RecordCount(), kCacheCapacity)) * header_.recordLength;
  if (cache_.size() > cached) cache_.resize(cached);
  windowLength_ = 0;
}

bool DbfTable::CutBack() noexcept {
  if (!beforeAppends_) return true;
  const TableState state = *std::move(beforeAppends_);
  // Emptied before the restoring, so that a later call, such as the one in Abandon after a failed
  // write, finds nothing left to do.
  beforeAppends_.reset();
  const bool restored = RestoreTableState(fd_, path_, state);
  Restore(state);
  return restored;
}

void DbfTable::RollBack(const TableState& state) {
  // A closed table is given a descriptor for this call alone. An open one is closed completely
  // afterwards, however deeply its openings are nested.
  const int fd = isOpen_ ? fd_ : ::open(path_.c_str(), O_RDWR | O_CLOEXEC);
  const bool restored = fd >= 0 && RestoreTableState(fd, path_, state);
  const int error = errno;
  if (!isOpen_ && fd >= 0) ::close(fd);
  // Memory follows the state even if the file could not be restored; the failure is reported last,
  // when the table is already closed.
  Restore(state);
  CloseFile();
  if (!restored) Fail("the table file cannot be put back as it was", error);
}

void DbfTable::LoadCache() {
  const std::int32_t count = std::min(RecordCount(), kCacheCapacity);
  if (!Open()) Fail("the table file cannot be opened", errno);
  const std::size_t bytes = static_cast<std::size_t>(count) * header_.recordLength;
  cache_.resize(bytes);
  // The cache is filled completely or emptied, so CachedCount never counts records that were not
  // read.
  if (!ReadFileAt(fd_, header_.headerLength, cache_)) {
    const int error = errno;
    cache_.clear();
    Close();
    Fail("the records cannot be loaded", error);
  }
  Close();
}

std::int64_t DbfTable::RecordPosition(std::int32_t index) const {
  // Position of the flag byte. With a header of 193 bytes and records of 50, record 3 starts at
  // 193 + 3 * 50 = 343.
  return static_cast<std::int64_t>(header_.headerLength) + static_cast<std::int64_t>(index) * header_.recordLength;
}

std::int32_t DbfTable::CachedCount() const {
  // A record length of 0 means that no layout is loaded, and dividing by it must be avoided.
  return header_.recordLength == 0 ? 0 : static_cast<std::int32_t>(cache_.size() / header_.recordLength);
}

char* DbfTable::CachedImage(std::int32_t index) {
  // The pointer is valid only until the cache changes its size, as it may in AppendRecord.
  return cache_.data() + static_cast<std::size_t>(index) * header_.recordLength;
}

// Returns a pointer into window_, which holds until another block is loaded, or null if the record
// cannot be read completely.
const char* DbfTable::ImageFromFile(std::int32_t index) {
  const std::size_t length = header_.recordLength;
  const std::int64_t position = RecordPosition(index);
  if (position < windowStart_ || position + static_cast<std::int64_t>(length) >
                                     windowStart_ + static_cast<std::int64_t>(windowLength_)) {
    // Blocks are aligned to whole records from the first record past the
    // cache, so that walking forwards or backwards reuses each block.
    const std::int32_t perBlock = static_cast<std::int32_t>(std::max<std::size_t>(1, kWindowBytes / length));
    // With 1000 records cached and records of 100 bytes, a block holds 2621. Index 5000 gives 4000
    // % 2621 = 1379, so its block starts at record 3621, which is 1000 + 2621.
    const std::int32_t first = index - (index - CachedCount()) % perBlock;
    const std::int32_t records = std::min(perBlock, RecordCount() - first);
    window_.resize(static_cast<std::size_t>(perBlock) * length);
    windowStart_ = RecordPosition(first);
    windowLength_ = 0;
    std::size_t got = 0;
    const std::size_t wanted = static_cast<std::size_t>(records) * length;
    while (got < wanted) {
      // pread may deliver less than was asked for, so the rest is requested again. An interrupted
      // call is repeated; the end of the file or another error ends the loop.
      const ssize_t n = ::pread(fd_, window_.data() + got, wanted - got, windowStart_ + static_cast<std::int64_t>(got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    windowLength_ = got;
    // A block that came up short still serves the records it holds in full; only a wanted record
    // that is missing gives null.
    if (position + static_cast<std::int64_t>(length) > windowStart_ + static_cast<std::int64_t>(windowLength_))
      return nullptr;
  }
  return window_.data() + (position - windowStart_);
}

const char* DbfTable::Image(std::int32_t index) {
  // The image starts with the flag byte. The index is not checked here; callers compare it with
  // RecordCount first.
  return index < CachedCount() ? CachedImage(index) : ImageFromFile(index);
}

void DbfTable::ReadExactly(std::int64_t position, char* data, std::size_t length, const char* what) {
  if (!ReadFileAt(fd_, position, {data, length})) Fail(what, errno);
}

// A failed write cuts back the appended records and throws. Callers therefore change the cache and
// the record count only after this has returned.
void DbfTable::WriteAt(std::int64_t position, const char* data, std::size_t length) {
  if (!WriteFileAt(fd_, path_, position, {data, length})) {
    const int error = errno;
    CutBack();
    Fail("the table file cannot be written", error);
  }
  // Keep the read window in step with the file.
  const std::int64_t from = std::max(position, windowStart_);
  const std::int64_t to = std::min(position + static_cast<std::int64_t>(length),
                                   windowStart_ + static_cast<std::int64_t>(windowLength_));
  // Only the overlap is copied. With a window from 1000 to 2000, 100 bytes written at 1950 update
  // the last 50 bytes of the window, from offset 950.
  if (from < to) std::memcpy(window_.data() + (from - windowStart_), data + (from - position), static_cast<std::size_t>(to - from));
}

void DbfTable::Fail(const std::string& what, int error) const {
  throw TableError(fileName_ + ": " + what + (error != 0 ? " (" + ErrorText(error) + ")" : ""));
}

bool DbfTable::ReadRecord(std::int32_t index, std::span<char> buffer, char& deletedFlag) {
  if (index < 0 || index >= RecordCount() || !isOpen_ || buffer.size() < SlotLength()) return false;
  const char* image = Image(index);
  if (image == nullptr) return false;
  const bool cached = index < CachedCount();
  // Past the cache the flag byte is passed on as stored, so a caller should test for
  // kDbfDeletedFlag rather than for kDbfActiveFlag.
  deletedFlag = cached ? (image[0] == kDbfDeletedFlag ? kDbfDeletedFlag : kDbfActiveFlag) : image[0];
  layout_.ImageToSlots(image + 1, buffer.data());  // clears the slots first
  return true;
}

bool DbfTable::ReadDeletedFlag(std::int32_t index, char& deletedFlag) {
  if (index < 0 || index >= RecordCount() || !isOpen_) return false;
  const char* image = Image(index);
  if (image == nullptr) return false;
  deletedFlag = image[0] == kDbfDeletedFlag ? kDbfDeletedFlag : kDbfActiveFlag;
  return true;
}

bool DbfTable::ReadField(std::int32_t index, std::string_view fieldName, std::string& text) {
  const auto field = layout_.FindField(fieldName);
  return field && ReadFieldAt(index, *field, text);
}

bool DbfTable::ReadFieldAt(std::int32_t index, std::size_t field, std::string& text) {
  if (!isOpen_ || index < 0 || index >= RecordCount() || field >= fields_.size()) return false;
  const char* image = Image(index);
  // A deleted record counts as unreadable here, whereas ReadRecord delivers it along with its
  // flag.
  if (image == nullptr || image[0] == kDbfDeletedFlag) return false;
  text = FieldText(image + 1 + layout_.ImageOffset(field), layout_.Width(field));
  return true;
}

// Goes past the cache and the window to the bytes now in the file. It does not look at the deleted
// flag, and a failed read throws instead of returning false.
bool DbfTable::ReadFieldFromFile(std::int32_t index, std::string_view fieldName, std::string& text) {
  if (!isOpen_ || index < 0 || index >= RecordCount()) return false;
  const auto field = layout_.FindField(fieldName);
  if (!field) return false;
  std::string bytes(layout_.Width(*field), '\0');
  ReadExactly(RecordPosition(index) + 1 + static_cast<std::int64_t>(layout_.ImageOffset(*field)), bytes.data(),
              bytes.size(), "a field cannot be read from the table file");
  text = FieldText(bytes.data(), bytes.size());
  return true;
}

void DbfTable::WriteFlag(std::int32_t index, char flag) {
  // The index is checked so that a flag can never land outside the records.
  if (!isOpen_ || index < 0 || index >= RecordCount()) return;
  WriteAt(RecordPosition(index), &flag, 1);
  modified_ = true;
  if (index < CachedCount()) CachedImage(index)[0] = flag;
}

void DbfTable::DeleteRecord(std::int32_t index) { WriteFlag(index, kDbfDeletedFlag); }

void DbfTable::UndeleteRecord(std::int32_t index) { WriteFlag(index, kDbfActiveFlag); }

void DbfTable::AppendRecord(std::span<const char> buffer) {
  if (!isOpen_ || buffer.size() < SlotLength()) return;
  const std::int32_t index = RecordCount();
  if (index == std::numeric_limits<std::int32_t>::max()) Fail("the table is full", 0);
  const std::size_t length = header_.recordLength;
  // The leading blank is the active flag, and bytes after the last field stay blank. The extra
  // byte at the end takes the end-of-file marker, which the next append overwrites with its own
  // flag byte.
  std::vector<char> bytes(length + 1, ' ');
  layout_.SlotsToImage(buffer.data(), bytes.data() + 1);
  bytes[length] = kDbfEndOfFile;
  // Taken before the write and only for the first append of an opening, so CutBack undoes all its
  // appends together.
  if (!beforeAppends_) beforeAppends_ = State();
  WriteAt(RecordPosition(index), bytes.data(), bytes.size());
  // Counted in memory only; the header in the file learns of the record in Close.
  header_.recordCount += 1;
  modified_ = true;
  // A record's place in the cache is its index, so it may be added only if all earlier ones are
  // there. The end-of-file marker is left out.
  if (index < kCacheCapacity && CachedCount() == index) cache_.insert(cache_.end(), bytes.begin(), bytes.end() - 1);
}

bool DbfTable::HoldsRecord(std::int32_t index, std::span<const char> buffer) {
  if (!isOpen_ || index < 0 || index >= RecordCount() || buffer.size() < SlotLength()) return false;
  const char* image = Image(index);
  // True exactly when UpdateRecord with this buffer would leave the record's bytes as they are,
  // the active flag included.
  return image != nullptr && image[0] == kDbfActiveFlag && layout_.SlotsMatchImage(buffer.data(), image + 1);
}

void DbfTable::UpdateRecord(std::int32_t index, std::span<const char> buffer) {
  if (!isOpen_ || index < 0 || index >= RecordCount() || buffer.size() < SlotLength()) return;
  // Flag and fields only: bytes a foreign writer put after the last field stay.
  std::vector<char> bytes(1 + layout_.ImageLength(), ' ');
  layout_.SlotsToImage(buffer.data(), bytes.data() + 1);
  // The flag byte is written as a blank too, so updating a deleted record makes it active again.
  WriteAt(RecordPosition(index), bytes.data(), bytes.size());
  modified_ = true;
  if (index < CachedCount()) std::memcpy(CachedImage(index), bytes.data(), bytes.size());
}

bool DbfTable::FindFirst(std::string_view fieldName, std::string_view value, std::int32_t& index) {
  if (!isOpen_ || RecordCount() == 0) return false;
  // If nothing is found, index stays 0; on a closed or empty table it is not touched.
  index = 0;
  std::int32_t from = 0;
  return FindNext(fieldName, value, from) ? (index = from, true) : false;
}

// The search includes the record at index, so to go on after a hit the caller passes the hit plus
// one. Without a hit index stays unchanged, except that an unknown field name sets it to 0.
bool DbfTable::FindNext(std::string_view fieldName, std::string_view value, std::int32_t& index) {
  if (!isOpen_ || index < 0 || index >= RecordCount()) return false;
  const auto field = layout_.FindField(fieldName);
  if (!field) {
    index = 0;
    return false;
  }
  const Search search(layout_, *field, value);
  if (!search.Possible()) return false;
  const std::int32_t count = RecordCount();
  const std::int32_t cached = std::min(CachedCount(), count);
  std::int32_t i = index;
  for (; i < cached; ++i) {
    if (search.Matches(CachedImage(i))) return index = i, true;
  }
  for (; i < count; ++i) {
    const char* image = ImageFromFile(i);
    // A record that cannot be read ends the search as if nothing had been found.
    if (image == nullptr) return false;
    if (search.Matches(image)) return index = i, true;
  }
  return false;
}

std::string DbfTable::GreatestNumberStartingWith(std::string_view fieldName, std::string_view prefix) {
  std::string greatest;
  const auto field = layout_.FindField(fieldName);
  // A prefix longer than the field would make the comparison below run into the next field.
  if (!isOpen_ || !field || prefix.size() > layout_.Width(*field)) return greatest;
  const std::size_t offset = 1 + layout_.ImageOffset(*field);
  for (std::int32_t i = 0; i < RecordCount(); ++i) {
    // The deleted flag is not looked at, so numbers of deleted records count as well.
    const char* image = Image(i);
    if (image == nullptr) break;
    if (std::string_view(image + offset, prefix.size()) != prefix) continue;
    const std::string text = FieldText(image + offset, layout_.Width(*field));
    // Texts are compared, not values, which gives the order of the numbers only if they have equal
    // lengths: "9" is greater than "10". With the prefix "24", the texts 24007, 24012 and 2401A
    // give 24012, as the last is not all digits.
    if (text > greatest && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
      greatest = text;
  }
  return greatest;
}

}  // namespace kelvaro
