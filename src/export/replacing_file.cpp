/*
 * Writes files for the user in two ways. ReplacingFile collects the text in memory, and Commit
 * writes it to a temporary file, syncs, closes and renames it; any failure goes through Abandon.
 * WriteWholeFile truncates the target at once and writes in place. Both report the cause from
 * errno, so it must survive any cleanup.
 */
#include "export/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "storage/file_io.h"

namespace kelvaro {
namespace {

// What a file written for the user gets: readable by everyone, as the
// transfer files are.
constexpr mode_t kFileMode = 0644;

}  // namespace

void ThrowFileError(std::string_view verb, const std::filesystem::path& path) {
  // Read first, because building the message may change errno.
  const int error = errno;
  throw FileError("Cannot " + std::string(verb) + " " + path.string() + ": " +
                  (error != 0 ? ErrorText(error) : "the write failed") + ".");
}

ReplacingFile::ReplacingFile(std::filesystem::path path) : path_(std::move(path)) {
  // The same folder keeps the rename within one file system. mkstemp replaces the X's in the
  // pattern itself.
  std::string pattern = (path_.parent_path() / ("." + path_.filename().string() + ".XXXXXX")).string();
  fd_ = ::mkstemp(pattern.data());
  if (fd_ < 0) ThrowFileError("write", path_);
  temporary_ = pattern;
  // mkstemp creates the file for its owner alone.
  if (::fchmod(fd_, kFileMode) != 0) Abandon();
}

ReplacingFile::~ReplacingFile() {
  if (fd_ < 0) return;
  ::close(fd_);
  RemoveFile(temporary_);
}

// Cleans up by itself, since no destructor runs when the constructor throws.
void ReplacingFile::Abandon() {
  const int error = errno;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  RemoveFile(temporary_);
  errno = error;
  ThrowFileError("write", path_);
}

void ReplacingFile::Commit() {
  const std::string text = text_.str();
  const std::string temporary = temporary_.string();
  if (!WriteFile(fd_, temporary, text) || !SyncFile(fd_, temporary)) Abandon();
  // Given up before close, so that Abandon cannot close the descriptor a second time if close
  // fails.
  const int fd = std::exchange(fd_, -1);
  if (::close(fd) != 0 || !RenameFile(temporary_, path_)) Abandon();
}

void WriteWholeFile(const std::filesystem::path& path, std::string_view text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
  if (fd < 0) ThrowFileError("write", path);
  const bool written = WriteFile(fd, path.string(), text);
  const int error = errno;
  if (::close(fd) != 0 || !written) {
    // A failed write is the earlier cause, so its errno outranks whatever close left.
    if (!written) errno = error;
    ThrowFileError("write", path);
  }
}

}  // namespace kelvaro
