#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelvaro {

// A file that could not be written, with its path and the cause.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "Cannot write PATH: CAUSE." with the cause of the last failed call.
[[noreturn]] void ThrowFileError(std::string_view verb, const std::filesystem::path& path);

// A file written beside its place and put there whole: the text goes into a
// new hidden file in the same folder, and Commit moves it over the file's
// name once it reached the disk. Until then a file of that name stays as
// it was; without Commit the hidden file is removed again.
class ReplacingFile {
 public:
  // Throws FileError when the folder takes no new file.
  explicit ReplacingFile(std::filesystem::path path);
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  std::ostream& Stream() { return stream_; }
  // Throws FileError when the text could not be written or moved.
  void Commit();

 private:
  std::filesystem::path path_;
  std::filesystem::path temporary_;
  std::ofstream stream_;
  bool committed_ = false;
};

// Writes the whole text into a new file (or over an existing one); throws
// FileError.
void WriteWholeFile(const std::filesystem::path& path, std::string_view text);

}  // namespace kelvaro
