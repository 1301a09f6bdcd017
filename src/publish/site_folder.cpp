#include "publish/site_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "publish/site_names.h"
#include "storage/file_io.h"
#include "storage/replacing_file.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;

constexpr const char* kManifestHeading =
    "# The files Kelvaro wrote here for its results website; it replaces or removes only these.";

// The names a manifest lists, as far as they are names Kelvaro gives: a
// changed manifest can make it remove none but its own kind of files.
std::set<std::string> ReadManifest(const fs::path& path) {
  std::set<std::string> names;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (IsSiteFileName(line)) names.insert(line);
  }
  return names;
}

// Flushes the pages written into the folder to the disk: one flush of its
// file system instead of one per page.
bool FlushPages(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool flushed = ::syncfs(fd) == 0;
  const int error = errno;
  ::close(fd);
  errno = error;
  return flushed && SyncFolder(folder);
}

[[noreturn]] void Refuse(const std::string& message) { throw FileError(message); }

}  // namespace

SiteFolder::SiteFolder(fs::path folder) : folder_(fs::absolute(std::move(folder)).lexically_normal()) {
  if (!folder_.has_filename()) folder_ = folder_.parent_path();
  std::error_code error;
  if (fs::exists(folder_, error) && !fs::is_directory(folder_, error))
    Refuse(folder_.string() + " is a file, not a folder; choose a folder for the website.");
  if (!fs::exists(folder_, error) && !fs::create_directories(folder_, error))
    Refuse("Cannot create the folder " + folder_.string() + ": " + error.message() + ".");
  lock_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock_ < 0) ThrowFileError("open the folder", folder_);
  if (::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    ::close(lock_);
    Refuse("Another Kelvaro is writing a website into " + folder_.string() + " just now.");
  }
  staging_ = folder_ / kStaging;
  // What a run that was stopped left behind.
  fs::remove_all(staging_, error);
  if (::mkdir(staging_.c_str(), 0755) != 0) {
    const int cause = errno;
    ::close(lock_);
    errno = cause;
    ThrowFileError("write into the folder", folder_);
  }
  oldFiles_ = ReadManifest(folder_ / kManifest);
}

SiteFolder::~SiteFolder() {
  std::error_code ignored;
  fs::remove_all(staging_, ignored);
  ::close(lock_);
}

void SiteFolder::CheckNames(const std::vector<std::string>& names) const {
  for (const std::string& name : names) {
    const fs::path path = folder_ / name;
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path, error)) || oldFiles_.contains(name)) continue;
    Refuse("The folder " + folder_.string() + " holds " + name +
           ", which Kelvaro did not write; choose another folder for the website, or move that file away.");
  }
}

void SiteFolder::Write(const std::string& name, std::string_view text) {
  WriteWholeFile(staging_ / name, text);
  newFiles_.insert(name);
}

void SiteFolder::WriteManifest(const std::set<std::string>& names) const {
  ReplacingFile manifest(folder_ / kManifest);
  manifest.Stream() << kManifestHeading << '\n';
  for (const std::string& name : names) manifest.Stream() << name << '\n';
  manifest.Commit();
}

void SiteFolder::Commit() {
  // Nothing is replaced before every page reached the disk.
  if (!FlushPages(staging_)) ThrowFileError("write into the folder", folder_);
  std::set<std::string> both = oldFiles_;
  both.insert(newFiles_.begin(), newFiles_.end());
  WriteManifest(both);
  for (const std::string& name : newFiles_) {
    if (!RenameFile(staging_ / name, folder_ / name)) ThrowFileError("move into place", folder_ / name);
  }
  // An old page that stays (it could not be removed) stays listed, so that
  // a later site removes or replaces it.
  std::set<std::string> listed = newFiles_;
  for (const std::string& name : oldFiles_) {
    std::error_code ignored;
    if (!newFiles_.contains(name) && fs::is_regular_file(fs::symlink_status(folder_ / name, ignored)) &&
        !RemoveFile(folder_ / name))
      listed.insert(name);
  }
  WriteManifest(listed);
  if (!SyncFolder(folder_)) ThrowFileError("write into the folder", folder_);
}

}  // namespace kelvaro
