#pragma once

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelvaro {

// A file that could not be written, with its path and the cause.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "Cannot VERB PATH: CAUSE." with the cause of the last failed call (errno).
[[noreturn]] void ThrowFileError(std::string_view verb, const std::filesystem::path& path);

// A file written beside its place and put there whole: the text gathers in
// memory, and Commit writes it into a new hidden file in the same folder
// (made at construction, so that a folder that takes no file fails before
// the text is made) and moves that over the file's name once it reached the
// disk. Until then a file of that name stays as it was; whatever fails, the
// hidden file is removed again, and hidden files of that name that a kill
// left (".<name>.kelvaro-XXXXXX") go at the next construction. The writes go
// through the storage layer's file calls.
class ReplacingFile {
 public:
  // Throws FileError when the folder takes no new file.
  explicit ReplacingFile(std::filesystem::path path);
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  std::ostream& Stream() { return text_; }
  // Throws FileError, with the cause of the call that failed, when the text
  // could not be written or moved.
  void Commit();

 private:
  // Removes the hidden file and throws FileError with the cause in errno.
  [[noreturn]] void Abandon();

  std::filesystem::path path_;
  std::filesystem::path temporary_;
  int fd_ = -1;
  std::ostringstream text_;
};

// Writes the whole text into a new file (or over an existing one); throws
// FileError.
void WriteWholeFile(const std::filesystem::path& path, std::string_view text);

}  // namespace kelvaro
