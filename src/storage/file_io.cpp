/*
 * Wraps the system calls that change or flush files, together with a positioned read, so that
 * callers get plain success or failure with errno set. Each changing or flushing call first asks
 * one process-wide hook, which can make it fail with a chosen error, shorten a write or skip a
 * flush. Interrupted reads, writes and truncations are retried, and partial transfers continue
 * until the whole span is done.
 */
#include "storage/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kelvaro {
namespace {

FileHook& Hook() {
  // Created on first use, so the hook can be set or asked even while other static objects are
  // being initialized.
  static FileHook hook;
  return hook;
}

// What the hook lets a call do.
enum class Verdict { Go, Fail, Skip };

// Asks the hook about a call; Fail sets errno.
Verdict Ask(FileCall::Kind kind, const std::string& path, std::size_t length, std::size_t* writeAtMost = nullptr) {
  if (!Hook()) return Verdict::Go;
  const FileFault fault = Hook()(FileCall{kind, path, length});
  if (fault.error != 0) {
    errno = fault.error;
    return Verdict::Fail;
  }
  if (writeAtMost != nullptr) *writeAtMost = fault.writeAtMost;
  return fault.skip ? Verdict::Skip : Verdict::Go;
}

// Only Fail stops the caller; a Skip counts as allowed, and the real call is still made.
bool Allowed(FileCall::Kind kind, const std::string& path, std::size_t length) {
  return Ask(kind, path, length) != Verdict::Fail;
}

// One write system call (positioned when position >= 0), as the hook lets it.
ssize_t WriteOnce(int fd, const std::string& path, std::int64_t position, const char* data, std::size_t length) {
  std::size_t atMost = length;
  if (Ask(FileCall::Kind::Write, path, length, &atMost) == Verdict::Fail) return -1;
  const std::size_t count = std::min(length, atMost);
  if (count == 0) return 0;
  return position >= 0 ? ::pwrite(fd, data, count, position) : ::write(fd, data, count);
}

// A negative position means writing at the descriptor's own offset, which advances by itself;
// otherwise each round computes its place. With 10 bytes at position 100 and at most 4 per call,
// the rounds write 4 at 100, 4 at 104 and 2 at 108.
bool WriteAll(int fd, const std::string& path, std::int64_t position, std::span<const char> data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const std::int64_t at = position >= 0 ? position + static_cast<std::int64_t>(done) : -1;
    const ssize_t n = WriteOnce(fd, path, at, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    // No progress would make this loop run forever, so it is reported as a full disk; a hook that
    // allows 0 bytes ends here too.
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

void SetFileHook(FileHook hook) { Hook() = std::move(hook); }

bool WriteFileAt(int fd, const std::string& path, std::int64_t position, std::span<const char> data) {
  return WriteAll(fd, path, position, data);
}

bool WriteFile(int fd, const std::string& path, std::span<const char> data) { return WriteAll(fd, path, -1, data); }

bool TruncateFile(int fd, const std::string& path, std::int64_t length) {
  if (!Allowed(FileCall::Kind::Truncate, path, static_cast<std::size_t>(length))) return false;
  while (::ftruncate(fd, length) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

bool SyncFile(int fd, const std::string& path) {
  const Verdict verdict = Ask(FileCall::Kind::Sync, path, 0);
  // A skipped flush counts as success without reaching the disk.
  return verdict == Verdict::Skip || (verdict == Verdict::Go && ::fsync(fd) == 0);
}

bool SyncFolder(const std::filesystem::path& folder) {
  const Verdict verdict = Ask(FileCall::Kind::Sync, folder.string(), 0);
  if (verdict != Verdict::Go) return verdict == Verdict::Skip;
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  const int error = errno;
  ::close(fd);
  errno = error;
  return synced;
}

bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  return Allowed(FileCall::Kind::Rename, from.string(), 0) && std::rename(from.c_str(), to.c_str()) == 0;
}

bool RemoveFile(const std::filesystem::path& path) {
  if (!Allowed(FileCall::Kind::Remove, path.string(), 0)) return false;
  // A file that is already gone counts as removed, so cleanup can be repeated.
  return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool MakeFolder(const std::filesystem::path& path) {
  if (!Allowed(FileCall::Kind::MakeDirectory, path.string(), 0)) return false;
  if (::mkdir(path.c_str(), 0755) == 0) return true;
  std::error_code ignored;
  // mkdir also reports EEXIST when a plain file has the name, hence the check that it is a
  // directory.
  return errno == EEXIST && std::filesystem::is_directory(path, ignored);
}

bool ReadFileAt(int fd, std::int64_t position, std::span<char> data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t got = ::pread(fd, data.data() + done, data.size() - done, position + static_cast<std::int64_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      // End of file before the span is full sets no errno, so 0 marks it apart from a failed read;
      // data may then be partly filled.
      if (got == 0) errno = 0;
      return false;
    }
    done += static_cast<std::size_t>(got);
  }
  return true;
}

std::string ErrorText(int error) {
  // An exhausted quota gets the same text as a full disk.
  if (error == ENOSPC || error == EDQUOT) return "the disk is full";
  return std::strerror(error);
}

}  // namespace kelvaro
