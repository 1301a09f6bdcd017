#pragma once

#include <cerrno>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "storage/file_io.h"

namespace kelvaro::testing {

// The storage layer's file calls for the time of a test: each one is
// counted (from 1) and recorded, and `rule` decides what it may do. Flushes
// that the rule lets happen return at once without waiting for the disk.
// The hook goes when the object goes.
class FileFaults {
 public:
  using Rule = std::function<FileFault(int number, const FileCall& call)>;

  explicit FileFaults(Rule rule = {}) : rule_(std::move(rule)) {
    SetFileHook([this](const FileCall& call) {
      calls.push_back(call);
      FileFault fault = rule_ ? rule_(static_cast<int>(calls.size()), call) : FileFault{};
      if (call.kind == FileCall::Kind::Sync) fault.skip = true;
      return fault;
    });
  }
  ~FileFaults() { SetFileHook({}); }
  FileFaults(const FileFaults&) = delete;
  FileFaults& operator=(const FileFaults&) = delete;

  std::vector<FileCall> calls;

 private:
  Rule rule_;
};

// A rule: the call numbered `failing` fails with `error`.
inline FileFaults::Rule FailCall(int failing, int error = ENOSPC) {
  return [failing, error](int number, const FileCall&) { return number == failing ? FileFault{error} : FileFault{}; };
}

// A rule: the first write to a file whose path ends in `file` stores only
// `bytes` bytes, and from then on every write fails with ENOSPC until a file
// is shortened: a disk that fills up in the middle of a write.
inline FileFaults::Rule DiskFullDuringWriteTo(std::string file, std::size_t bytes) {
  auto full = std::make_shared<bool>(false);
  auto filled = std::make_shared<bool>(false);
  return [file = std::move(file), bytes, full, filled](int, const FileCall& call) {
    if (call.kind == FileCall::Kind::Truncate) *full = false;
    if (*full && call.kind == FileCall::Kind::Write) return FileFault{ENOSPC};
    if (!*filled && call.kind == FileCall::Kind::Write && call.path.ends_with(file)) {
      *filled = true;
      *full = true;
      // What the last successful call left in errno, as the kernel leaves it.
      errno = EAGAIN;
      return FileFault{0, bytes};
    }
    return FileFault{};
  };
}

}  // namespace kelvaro::testing
