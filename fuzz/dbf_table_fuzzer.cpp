// Arbitrary bytes as a table file. DbfTable must load it or refuse it (a
// Problem, or a TableError for records that cannot be loaded), never crash;
// once it opens, every read and search over its records and fields must
// agree with the others, and a few writes must read back, also after
// reopening.
//
// Reaching the records past the 16000-record cache would take inputs of at
// least 16000 records. Instead, when a header claims more records than the
// cache holds, 16000 deleted copies of its first record are written in front
// of the input's own records, which then lie beyond the cache. (Deleted, so
// that the searches pass over them instead of finding each.)

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "storage/dbf_table.h"

namespace kelvaro {
namespace {

constexpr std::int32_t kCache = DbfTable::kCacheCapacity;
// Repeating longer records would make every such input megabytes long.
constexpr std::size_t kMaxRepeatedRecordLength = 128;
// Records read one by one: this many at the start, on both sides of the
// cache's end and before the last; the searches walk all of them.
constexpr std::int32_t kReadWindow = 64;

std::string g_file;

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "DbfTable disagrees with itself: %s\n", what);
  std::abort();
}

std::vector<char> TableFile(const std::uint8_t* data, std::size_t size) {
  std::vector<char> input(data, data + size);
  if (size < kDbfHeaderSize) return input;
  const DbfHeader header = DbfHeader::FromBytes(std::span<const char, kDbfHeaderSize>(input.data(), kDbfHeaderSize));
  const std::size_t start = header.headerLength;
  const std::size_t length = header.recordLength;
  if (header.recordCount <= static_cast<std::uint32_t>(kCache) || length == 0 || length > kMaxRepeatedRecordLength ||
      start > size)
    return input;
  std::vector<char> first(input.begin() + static_cast<std::ptrdiff_t>(start),
                          input.begin() + static_cast<std::ptrdiff_t>(std::min(size, start + length)));
  first.resize(length, ' ');
  first[0] = kDbfDeletedFlag;
  std::vector<char> file(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(start));
  for (std::int32_t i = 0; i < kCache; ++i) file.insert(file.end(), first.begin(), first.end());
  file.insert(file.end(), input.begin() + static_cast<std::ptrdiff_t>(start), input.end());
  return file;
}

// The indexes read one by one, in order.
std::vector<std::int32_t> IndexesToRead(std::int32_t count) {
  std::vector<std::int32_t> indexes;
  auto add = [&](std::int64_t from, std::int64_t to) {
    from = std::max<std::int64_t>({from, 0, indexes.empty() ? 0 : indexes.back() + 1});
    for (std::int64_t i = from; i < std::min<std::int64_t>(to, count); ++i) indexes.push_back(static_cast<std::int32_t>(i));
  };
  add(0, kReadWindow);
  add(kCache - kReadWindow, kCache + kReadWindow);
  add(std::int64_t{count} - kReadWindow, count);
  return indexes;
}

// One record as ReadRecord gave it: the flag and the text of every field.
struct Record {
  char flag = ' ';
  std::vector<std::string> texts;
};

std::optional<Record> ReadRecord(DbfTable& table, std::int32_t index) {
  std::vector<char> slots(table.SlotLength());
  Record record;
  if (!table.ReadRecord(index, slots, record.flag)) return std::nullopt;
  const RecordLayout& layout = table.Layout();
  for (std::size_t k = 0; k < layout.FieldCount(); ++k) {
    const char* slot = slots.data() + layout.SlotOffset(k);
    record.texts.emplace_back(slot, strnlen(slot, layout.Width(k) + 1));
  }
  return record;
}

std::vector<char> SlotsOf(const DbfTable& table, const Record& record) {
  std::vector<char> slots(table.SlotLength(), '\0');
  for (std::size_t k = 0; k < record.texts.size(); ++k)
    std::copy(record.texts[k].begin(), record.texts[k].end(), slots.begin() + static_cast<std::ptrdiff_t>(table.Layout().SlotOffset(k)));
  return slots;
}

std::optional<std::string> FieldFromFile(DbfTable& table, std::int32_t index, const std::string& name) {
  std::string text;
  try {
    if (table.ReadFieldFromFile(index, name, text)) return text;
  } catch (const TableError&) {
  }
  return std::nullopt;
}

std::string WithoutTrailingBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

using Reads = std::vector<std::pair<std::int32_t, std::optional<Record>>>;

// Every field of every record read: ReadField gives the active records' texts,
// ReadFieldFromFile every readable record's.
Reads ReadAll(DbfTable& table) {
  Reads reads;
  const RecordLayout& layout = table.Layout();
  for (std::int32_t index : IndexesToRead(table.RecordCount())) {
    std::optional<Record> record = ReadRecord(table, index);
    for (const DbfField& field : table.Fields()) {
      const std::size_t k = *layout.FindField(field.name);
      std::string text;
      const bool active = table.ReadField(index, field.name, text);
      const std::optional<std::string> fromFile = FieldFromFile(table, index, field.name);
      if (!record) continue;
      Check(active == (record->flag != kDbfDeletedFlag), "ReadField reads the active records and only those");
      Check(!active || text == record->texts[k], "ReadField gives the text of ReadRecord");
      Check(fromFile == record->texts[k], "ReadFieldFromFile gives the text of ReadRecord");
    }
    reads.emplace_back(index, std::move(record));
  }
  return reads;
}

// FindFirst and FindNext find exactly the active records whose text is the
// value (a value that ends in a blank is never found).
void CheckSearch(DbfTable& table, const Reads& reads, const std::string& name, const std::string& value) {
  const std::size_t k = *table.Layout().FindField(name);
  std::vector<std::int32_t> found;
  for (std::int32_t index = 0; index < table.RecordCount() && table.FindNext(name, value, index); ++index)
    found.push_back(index);
  std::int32_t first = -1;
  const bool any = table.FindFirst(name, value, first);
  Check(any == !found.empty() && (!any || first == found.front()), "FindFirst finds what FindNext finds first");
  const bool findable = value.empty() || value.back() != ' ';
  for (const auto& [index, record] : reads) {
    if (!record) continue;
    const bool equal = record->flag != kDbfDeletedFlag && record->texts[k] == value;
    Check(std::binary_search(found.begin(), found.end(), index) == (equal && findable),
          "FindNext finds the active records whose text equals the value");
  }
}

void CheckSearches(DbfTable& table, const Reads& reads) {
  // Stored names have at most eleven characters: this one is no field's.
  const std::string unknown = "NO_SUCH_FIELD";
  std::int32_t from = std::max(table.RecordCount() - 1, 0);
  std::string text;
  Check(!table.FindNext(unknown, "", from) && from == 0 && !table.ReadField(0, unknown, text) &&
            !table.ReadFieldFromFile(0, unknown, text),
        "an unknown field is found nowhere");
  for (const DbfField& field : table.Fields()) {
    CheckSearch(table, reads, field.name, "");
    const std::size_t k = *table.Layout().FindField(field.name);
    for (const auto& [index, record] : reads) {
      if (record && record->flag != kDbfDeletedFlag) {
        CheckSearch(table, reads, field.name, record->texts[k]);
        break;
      }
    }
  }
}

// Appends a copy of the first record read, deletes and undeletes it, and
// writes it over record 0; then reads both back, before and after reopening.
void CheckWrites(DbfTable& table, const Record& copied) {
  const std::int32_t appended = table.RecordCount();
  Record expected = copied;
  expected.flag = kDbfActiveFlag;
  for (std::string& text : expected.texts) text = WithoutTrailingBlanks(text);
  auto readsBack = [&](DbfTable& t, std::int32_t index) {
    const std::optional<Record> record = ReadRecord(t, index);
    return record && record->flag == expected.flag && record->texts == expected.texts;
  };

  try {
    table.OpenForWrite();
  } catch (const TableError&) {
    Check(false, "a table that opened opens for writing");
  }
  Check(table.Open(), "an open table opens again");
  table.AppendRecord(SlotsOf(table, copied));
  Check(table.RecordCount() == appended + 1 && readsBack(table, appended), "an appended record reads back");
  table.DeleteRecord(appended);
  const std::optional<Record> deleted = ReadRecord(table, appended);
  Check(deleted && deleted->flag == kDbfDeletedFlag, "a deleted record reads as deleted");
  table.UndeleteRecord(appended);
  table.UpdateRecord(0, SlotsOf(table, copied));
  Check(readsBack(table, appended) && readsBack(table, 0), "undeleted and updated records read back");
  table.Close();
  Check(table.IsOpen(), "an inner Close leaves the table open");
  table.Close();
  Check(!table.IsOpen(), "the outermost Close closes");

  DbfTable reopened(g_file);
  Check(reopened.Problem().empty() && reopened.Open(), "a table written to opens again");
  Check(reopened.RecordCount() == appended + 1 && readsBack(reopened, appended) && readsBack(reopened, 0),
        "written records read back after reopening");
  reopened.Close();
}

void Exercise(DbfTable& table) {
  if (!table.Problem().empty()) {
    Check(!table.Open(), "a refused table stays closed");
    return;
  }
  Check(table.Open(), "a table that loaded opens");
  const std::int32_t count = table.RecordCount();
  std::vector<char> slots(table.SlotLength());
  char flag = ' ';
  Check(!table.ReadRecord(-1, slots, flag) && !table.ReadRecord(count, slots, flag), "reads out of range fail");

  const Reads reads = ReadAll(table);
  CheckSearches(table, reads);
  table.Close();
  Check(!table.ReadRecord(0, slots, flag), "a closed table reads nothing");
  // Writes near the end of the records only: an append far past the end
  // of a short file would make it huge.
  if (count < kCache + kReadWindow && !reads.empty() && reads.front().second) CheckWrites(table, *reads.front().second);
}

}  // namespace
}  // namespace kelvaro

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string pattern = (std::filesystem::temp_directory_path() / "kelvaro-fuzz-XXXXXX.DBF").string();
  const int fd = mkstemps(pattern.data(), 4);
  if (fd < 0) {
    std::perror("kelvaro fuzzer: no temporary file");
    std::exit(1);
  }
  close(fd);
  kelvaro::g_file = pattern;
  std::atexit([] { std::filesystem::remove(kelvaro::g_file); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kelvaro;
  const std::vector<char> file = TableFile(data, size);
  std::ofstream(g_file, std::ios::binary | std::ios::trunc).write(file.data(), static_cast<std::streamsize>(file.size()));
  try {
    DbfTable table(g_file);
    Exercise(table);
  } catch (const TableError&) {
    // The expected refusal of a file whose records cannot be loaded.
  }
  return 0;
}
