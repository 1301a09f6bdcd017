#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "storage/dbf_format.h"

namespace kelvaro {

// A table file at one moment, as far as appends change it: its header,
// where its records end, and the bytes after them (the end-of-file byte
// 0x1A, or nothing in a table that never had a record). Enough to cut the
// file back to that moment byte for byte after records were appended.
struct TableState {
  std::array<char, kDbfHeaderSize> header{};
  std::int64_t recordsEnd = 0;
  std::string tail;

  bool operator==(const TableState&) const = default;
};

// The state of the open table file `fd` whose header is `header`; nothing
// (errno set) when the file cannot be read.
std::optional<TableState> ReadTableState(int fd, const DbfHeader& header);

// Cuts the file back to `state`: shortened to where its records ended, the
// bytes after them and the header written as they were. False (errno set)
// when a step fails; every step can be repeated.
bool RestoreTableState(int fd, const std::string& path, const TableState& state);

}  // namespace kelvaro
