#include "export/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kelvaro {
namespace {

// What a file written for the user gets: readable by everyone, as the
// transfer files are.
constexpr mode_t kFileMode = 0644;

// Flushes a file that is written and closed to the disk.
bool Synced(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
}

}  // namespace

void ThrowFileError(std::string_view verb, const std::filesystem::path& path) {
  const int error = errno;
  throw FileError("Cannot " + std::string(verb) + " " + path.string() + ": " +
                  (error != 0 ? std::strerror(error) : "the write failed") + ".");
}

ReplacingFile::ReplacingFile(std::filesystem::path path) : path_(std::move(path)) {
  std::string pattern = (path_.parent_path() / ("." + path_.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) ThrowFileError("write", path_);
  temporary_ = pattern;
  const bool ready = ::fchmod(fd, kFileMode) == 0;
  ::close(fd);
  stream_.open(temporary_, std::ios::binary | std::ios::trunc);
  if (!ready || !stream_) {
    std::filesystem::remove(temporary_);
    ThrowFileError("write", path_);
  }
}

ReplacingFile::~ReplacingFile() {
  if (committed_) return;
  stream_.close();
  std::error_code ignored;
  std::filesystem::remove(temporary_, ignored);
}

void ReplacingFile::Commit() {
  errno = 0;
  stream_.close();
  if (stream_.fail() || !Synced(temporary_)) ThrowFileError("write", path_);
  if (::rename(temporary_.c_str(), path_.c_str()) != 0) ThrowFileError("write", path_);
  committed_ = true;
}

void WriteWholeFile(const std::filesystem::path& path, std::string_view text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
  if (fd < 0) ThrowFileError("write", path);
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = errno;
      ::close(fd);
      errno = error;
      ThrowFileError("write", path);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) ThrowFileError("write", path);
}

}  // namespace kelvaro
