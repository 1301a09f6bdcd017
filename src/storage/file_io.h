#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <span>
#include <string>

namespace kelvaro {

// Every change the storage layer makes to a file goes through the calls
// below, so that a test can make any one of them fail, write short or end
// the process at that moment (SetFileHook). Each reports false with errno
// set when it fails; a write that stores nothing at all fails with ENOSPC,
// since that is what a full disk does to a regular file.

// One call, as the hook sees it.
struct FileCall {
  enum class Kind { Write, Truncate, Sync, Rename, Remove, MakeDirectory };
  Kind kind = Kind::Write;
  std::string path;        // the file concerned (for a rename, its old name)
  std::size_t length = 0;  // bytes of a write, new length of a truncation
};

// What the hook lets a call do.
struct FileFault {
  // Not 0: the call fails at once with this errno and changes nothing.
  int error = 0;
  // A write stores at most this many bytes and reports that it stored them
  // (a short write), leaving errno as it was.
  std::size_t writeAtMost = std::numeric_limits<std::size_t>::max();
  // A flush reports success without flushing: tests, which cannot pull the
  // power, need not wait for the disk.
  bool skip = false;
};

// Called before every call below; an empty hook lets everything happen.
// Only tests set one.
using FileHook = std::function<FileFault(const FileCall&)>;
void SetFileHook(FileHook hook);

// Writes all of `data` at `position`, continuing after short writes.
bool WriteFileAt(int fd, const std::string& path, std::int64_t position, std::span<const char> data);
// Writes all of `data` at the file's current offset.
bool WriteFile(int fd, const std::string& path, std::span<const char> data);
bool TruncateFile(int fd, const std::string& path, std::int64_t length);
// Flushes the file's data to the disk.
bool SyncFile(int fd, const std::string& path);
// Flushes a folder's entries (after files in it were created, renamed or
// removed).
bool SyncFolder(const std::filesystem::path& folder);
bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);
// A missing file counts as removed.
bool RemoveFile(const std::filesystem::path& path);
// A folder that exists already counts as made.
bool MakeFolder(const std::filesystem::path& path);

// Reads all of `data` from `position`, continuing after short reads. False
// with errno set when a read fails, with errno 0 when the file ends first.
// Reads change nothing: the hook does not see them.
bool ReadFileAt(int fd, std::int64_t position, std::span<char> data);

// The cause of a failed call in words: "the disk is full" for a full disk
// or quota, else the system's text for the error.
std::string ErrorText(int error);

}  // namespace kelvaro
