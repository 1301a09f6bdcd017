#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

// The folder a results website goes into. A manifest in it lists the files
// Kelvaro wrote there; only those are ever replaced or removed, anything
// else in the folder stays. A new site is written into a hidden staging
// folder inside it first and moved into place only when every page is
// written, so that a failure before the moves leaves the old site as it
// was. Failures throw FileError with a message for the user.
class SiteFolder {
 public:
  static constexpr const char* kManifest = ".kelvaro-site";
  static constexpr const char* kStaging = ".kelvaro-publish";

  // Takes the folder for one writing of the site, creating it when
  // missing. Refuses a path that is a file, a folder that cannot be
  // created or written, and a folder another Kelvaro is writing into.
  explicit SiteFolder(std::filesystem::path folder);
  // Removes the staging folder with what Commit did not move.
  ~SiteFolder();
  SiteFolder(const SiteFolder&) = delete;
  SiteFolder& operator=(const SiteFolder&) = delete;

  const std::filesystem::path& Path() const { return folder_; }

  // Refuses names of files in the folder that Kelvaro did not write (a
  // page of the new site would replace them).
  void CheckNames(const std::vector<std::string>& names) const;
  // A file of the new site, into the staging folder.
  void Write(const std::string& name, std::string_view text);
  // Moves the new site into place once its pages reached the disk: the
  // manifest first lists the old and the new files, then the files are
  // moved and the old site's other files removed, then the manifest lists
  // the new ones (and any old one that could not be removed).
  void Commit();

 private:
  void WriteManifest(const std::set<std::string>& names) const;

  std::filesystem::path folder_;
  std::filesystem::path staging_;
  int lock_ = -1;
  // The files of the site Kelvaro wrote there before.
  std::set<std::string> oldFiles_;
  std::set<std::string> newFiles_;
};

}  // namespace kelvaro
