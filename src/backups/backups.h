#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

// Why a backup could not be made or restored; nothing was changed.
class BackupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One copy of the three tables of a data folder, in
// <folder>/backup/YYYYMMDD-HHMMSS/ with its manifest (backup_manifest.h).
struct BackupInfo {
  std::string name;     // the folder's name: when it was made
  std::string command;  // the command that made it
  std::int64_t players = 0;
  std::int64_t days = 0;
  std::int64_t games = 0;
  // Why it cannot be restored (its manifest or a copy is missing, a copy does
  // not match the manifest or does not open); empty when it is sound.
  std::string damage;

  bool Sound() const { return damage.empty(); }
  // "12.03.2024 14:15:03", from the name.
  std::string When() const;
};

// "import 95030002.kvf: 12 players, 3 competition days, 120 games", or for
// a damaged backup "import 95030002.kvf: damaged (GAMES.DBF does not match
// the manifest)".
std::string BackupSummary(const BackupInfo& backup);

inline constexpr const char* kBackupFolderName = "backup";
inline constexpr std::size_t kBackupsKept = 10;

// Copies the three tables of the data folder into a new backup, named for
// the moment it is made (with "-2", "-3" ... when one of that second
// exists), and then removes all but the newest kBackupsKept. The caller
// holds the folder's lock and no table is open for writing. Throws
// BackupError, leaving no part of the copy behind, when it cannot be made.
BackupInfo MakeBackup(const std::filesystem::path& folder, std::string_view command);

// The backups of the data folder, newest first, each checked against its
// manifest.
std::vector<BackupInfo> ListBackups(const std::filesystem::path& folder);

// Puts the tables of the backup `name` back into the data folder, after
// saving the tables as they are as one more backup (so that the restore can
// be undone). The three tables change in one step: a kill leaves either the
// tables as they were or the restored ones (see folder_journal.h). Returns
// the backup made first. Throws BackupError, with the tables unchanged, when
// the backup is not there or damaged, or a copy fails. The caller holds the
// lock, has no table open, and builds its tables again afterwards.
BackupInfo RestoreBackup(const std::filesystem::path& folder, std::string_view name);

}  // namespace kelvaro
