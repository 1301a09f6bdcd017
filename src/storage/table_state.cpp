#include "storage/table_state.h"

#include <sys/stat.h>

#include <cerrno>

#include "storage/file_io.h"

namespace kelvaro {

std::optional<TableState> ReadTableState(int fd, const DbfHeader& header) {
  TableState state;
  state.header = header.ToBytes();
  state.recordsEnd = static_cast<std::int64_t>(header.headerLength) +
                     static_cast<std::int64_t>(header.recordCount) * header.recordLength;
  struct stat status{};
  if (::fstat(fd, &status) != 0) return std::nullopt;
  if (status.st_size > state.recordsEnd) {
    state.tail.resize(static_cast<std::size_t>(status.st_size - state.recordsEnd));
    if (!ReadFileAt(fd, state.recordsEnd, state.tail)) {
      if (errno == 0) errno = EIO;  // the file became shorter meanwhile
      return std::nullopt;
    }
  }
  return state;
}

bool RestoreTableState(int fd, const std::string& path, const TableState& state) {
  // Shortening first gives back the space the appends took, so that the
  // writes after it find room on a full disk.
  return TruncateFile(fd, path, state.recordsEnd) && WriteFileAt(fd, path, state.recordsEnd, state.tail) &&
         WriteFileAt(fd, path, 0, state.header);
}

}  // namespace kelvaro
