#include "storage/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <utility>

#include "storage/file_io.h"

namespace kelvaro {
namespace {

// What a file written for the user gets: readable by everyone, as the
// transfer files are.
constexpr mode_t kFileMode = 0644;

// The temporary file a write of `path` goes into first, for mkstemp:
// hidden, and marked as Kelvaro's, so that no file of the user's matches it.
std::string TemporaryPrefix(const std::filesystem::path& path) { return "." + path.filename().string() + ".kelvaro-"; }

// Removes the temporary files of earlier writes of `path` that a kill left
// behind: the prefix and six letters or digits, as mkstemp makes them.
void RemoveLeftCopies(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  const std::string prefix = TemporaryPrefix(path);
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.size() == prefix.size() + 6 && name.starts_with(prefix) &&
        std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                    [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }) &&
        it->is_regular_file(error))
      RemoveFile(it->path());
  }
}

}  // namespace

void ThrowFileError(std::string_view verb, const std::filesystem::path& path) {
  const int error = errno;
  throw FileError("Cannot " + std::string(verb) + " " + path.string() + ": " +
                  (error != 0 ? ErrorText(error) : "the write failed") + ".");
}

ReplacingFile::ReplacingFile(std::filesystem::path path) : path_(std::move(path)) {
  RemoveLeftCopies(path_);
  std::string pattern = (path_.parent_path() / (TemporaryPrefix(path_) + "XXXXXX")).string();
  fd_ = ::mkstemp(pattern.data());
  if (fd_ < 0) ThrowFileError("write", path_);
  temporary_ = pattern;
  if (::fchmod(fd_, kFileMode) != 0) Abandon();
}

ReplacingFile::~ReplacingFile() {
  if (fd_ < 0) return;
  ::close(fd_);
  RemoveFile(temporary_);
}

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
  const int fd = std::exchange(fd_, -1);
  if (::close(fd) != 0 || !RenameFile(temporary_, path_)) Abandon();
}

void WriteWholeFile(const std::filesystem::path& path, std::string_view text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
  if (fd < 0) ThrowFileError("write", path);
  const bool written = WriteFile(fd, path.string(), text);
  const int error = errno;
  if (::close(fd) != 0 || !written) {
    if (!written) errno = error;
    ThrowFileError("write", path);
  }
}

}  // namespace kelvaro
