/*
 * Turns a DOS-style name into the path of an existing file where one matches. ResolvePath walks
 * the name from left to right and hands each ordinary component to FindEntry with the path found
 * so far, so a folder name corrected for case is the one searched next. FindInFolder does a single
 * such step, and FileExists tries to open the resolved path.
 */
#include "storage/file_path.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace kelvaro {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// The entry of `directory` named `component`: the exact name when it exists,
// else the first entry whose name differs only in case, else the name as given.
std::filesystem::path FindEntry(const std::filesystem::path& directory, const std::string& component) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path exact = directory / component;
  if (fs::exists(exact, error)) return exact;
  // An empty directory is searched as ".", but the result is still built on the empty path, so no
  // "./" is put before it. A folder that cannot be listed ends the loop at once.
  const fs::path where = directory.empty() ? fs::path(".") : directory;
  for (fs::directory_iterator it(where, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (SameIgnoringCase(name, component)) return directory / name;
  }
  return exact;
}

}  // namespace

std::filesystem::path FindInFolder(const std::filesystem::path& folder, std::string_view name) {
  return FindEntry(folder, std::string(name));
}

std::string ResolvePath(std::string_view dosName) {
  std::string name(dosName);
  if (!name.starts_with('/')) std::replace(name.begin(), name.end(), '\\', '/');
  std::filesystem::path result;
  std::size_t start = 0;
  if (!name.empty() && name.front() == '/') {
    result = "/";
    start = 1;
  }
  // For "A/B" the slices are 0 to 1 and 2 to 3; a trailing slash gives one last empty component,
  // which is skipped.
  while (start <= name.size()) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    const std::string component = name.substr(start, end - start);
    if (component.empty() || component == ".") {
      // nothing to add
    } else if (component == "..") {
      // Kept in the path rather than cancelled against the component before it, so that the system
      // resolves it, symbolic links included.
      result /= component;
    } else {
      result = FindEntry(result, component);
    }
    start = end + 1;
  }
  return result.string();
}

bool FileExists(std::string_view fileName) {
  const int fd = ::open(ResolvePath(fileName).c_str(), O_RDWR);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace kelvaro
