/*
 * Keeps dated copies of a data folder's three tables and puts a chosen one back. MakeBackup fills
 * a folder with a .part name, renames it once it is complete and prunes the old ones. ListBackups
 * and RestoreBackup judge a copy through Check, which compares it with its manifest. RestoreBackup
 * stages the copies beside the tables, calls MakeBackup, writes a journal that names the new
 * backup, and only then renames the staged files over the tables. That order must stay: as long as
 * the journal exists, the old tables can be brought back from the backup just made.
 */
#include "backups/backups.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <ctime>
#include <fstream>
#include <sstream>

#include "backups/backup_manifest.h"
#include "records/comp_day_table.h"
#include "records/game_table.h"
#include "records/player_table.h"
#include "records/tables.h"
#include "storage/crc32.h"
#include "storage/dbf_table.h"
#include "storage/file_copy.h"
#include "storage/file_io.h"
#include "storage/file_path.h"
#include "storage/folder_journal.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPartSuffix = ".part";

// YYYYMMDD-HHMMSS, optionally followed by "-" and a number.
bool IsBackupName(std::string_view name) {
  // The size is tested first, so that the iterators never pass the end of a short name.
  auto digits = [&](std::size_t from, std::size_t count) {
    return name.size() >= from + count && std::all_of(name.begin() + static_cast<std::ptrdiff_t>(from),
                                                      name.begin() + static_cast<std::ptrdiff_t>(from + count),
                                                      [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(0, 8) || name.size() < 15 || name[8] != '-' || !digits(9, 6)) return false;
  // 20240312-141503 has 15 characters and passes, and so does 20240312-141503-2 with 17; a bare
  // dash at the end makes 16 and is refused.
  return name.size() == 15 || (name.size() > 16 && name[15] == '-' && digits(16, name.size() - 16));
}

std::string NewName(const fs::path& backups) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string name = stamp;
  std::error_code error;
  // A name is taken if either the finished folder or its .part folder exists. The first backup of
  // a second has the plain stamp, the next ones get "-2", "-3" and so on.
  for (int n = 2; fs::exists(backups / name, error) || fs::exists(backups / (name + kPartSuffix), error); ++n)
    name = std::string(stamp) + "-" + std::to_string(n);
  return name;
}

struct TableKind {
  std::string name;
  std::vector<DbfField> schema;
};

// The order is players, competition days, games; MakeBackup matches its counts to the tables by
// this index.
const std::array<TableKind, 3>& TableKinds() {
  static const std::array<TableKind, 3> kinds = {TableKind{TableFileNames()[0], PlayerTable::Schema()},
                                                 TableKind{TableFileNames()[1], CompDayTable::Schema()},
                                                 TableKind{TableFileNames()[2], GameTable::Schema()}};
  return kinds;
}

// Size and CRC-32 of a file's bytes; nothing when it cannot be read.
std::optional<BackupManifest::Table> Summary(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  BackupManifest::Table table{file.filename().string(), 0, 0};
  std::vector<char> block(1 << 20);
  while (in) {
    // The last read usually comes up short and ends the loop, but gcount still tells how many
    // bytes it brought, so they are counted too.
    in.read(block.data(), static_cast<std::streamsize>(block.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    table.crc = Crc32({block.data(), got}, table.crc);
    table.size += static_cast<std::int64_t>(got);
  }
  if (in.bad()) return std::nullopt;
  return table;
}

// Fills in what the manifest says before looking at the copies, so that a damaged backup can still
// be listed with its command and counts. The first problem found becomes the damage text and ends
// the check.
BackupInfo Check(const fs::path& backup) {
  BackupInfo info;
  info.name = backup.filename().string();
  std::ifstream in(backup / kManifestFileName, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // An empty manifest file opens well but yields no text, and ParseManifest then refuses it for
  // want of a first line.
  const std::optional<BackupManifest> manifest = in ? ParseManifest(text.str()) : std::nullopt;
  if (!manifest) {
    info.damage = "its manifest is missing or cannot be read";
    return info;
  }
  info.command = manifest->command;
  info.players = manifest->players;
  info.days = manifest->days;
  info.games = manifest->games;
  for (const TableKind& kind : TableKinds()) {
    const auto listed = std::find_if(manifest->tables.begin(), manifest->tables.end(),
                                     [&](const BackupManifest::Table& table) { return table.name == kind.name; });
    const fs::path copy = backup / kind.name;
    std::optional<BackupManifest::Table> found;
    // The tests go from cheap to thorough, and each needs the one before: the copy must be named
    // in the manifest, then readable, then equal in size and CRC, and only then is it checked
    // against the schema.
    if (listed == manifest->tables.end()) {
      info.damage = "its manifest does not name " + kind.name;
    } else if (!(found = Summary(copy))) {
      info.damage = kind.name + " is missing";
    } else if (*found != *listed) {
      info.damage = kind.name + " does not match the manifest";
    } else if (const auto problem = TableFileProblem(copy.string(), kind.schema)) {
      info.damage = kind.name + " " + *problem;
    }
    if (!info.Sound()) return info;
  }
  return info;
}

[[noreturn]] void CannotBackUp(const std::string& what, int error) {
  throw BackupError("The tables cannot be backed up: " + what + " (" + ErrorText(error) + ").");
}

void WriteManifest(const fs::path& file, const BackupManifest& manifest) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) CannotBackUp(file.string() + " cannot be created", errno);
  const bool written = WriteFile(fd, file.string(), ManifestText(manifest)) && SyncFile(fd, file.string());
  // Kept before close, which may set errno itself.
  const int error = errno;
  ::close(fd);
  if (!written) CannotBackUp(file.string() + " cannot be written", error);
}

// Removes backups a kill left half made, and all but the newest kept ones.
void Prune(const fs::path& backups) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(backups, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    // Only a backup name followed by the suffix counts as half made (5 is the length of ".part");
    // other entries in the folder are left alone.
    if (name.ends_with(kPartSuffix) && IsBackupName(name.substr(0, name.size() - 5))) {
      std::error_code ignored;
      fs::remove_all(it->path(), ignored);
    } else if (IsBackupName(name) && it->is_directory(error)) {
      names.push_back(name);
    }
  }
  // The stamp has a fixed width and starts with the year, so descending text order puts later
  // stamps first.
  std::sort(names.rbegin(), names.rend());
  for (std::size_t i = kBackupsKept; i < names.size(); ++i) {
    std::error_code ignored;
    fs::remove_all(backups / names[i], ignored);
  }
}

}  // namespace

std::string BackupInfo::When() const {
  // A number after the stamp is left out: 20240312-141503-2 also reads 12.03.2024 14:15:03. A name
  // of another form is returned as it is.
  if (!IsBackupName(name)) return name;
  return name.substr(6, 2) + "." + name.substr(4, 2) + "." + name.substr(0, 4) + " " + name.substr(9, 2) + ":" +
         name.substr(11, 2) + ":" + name.substr(13, 2);
}

std::string BackupSummary(const BackupInfo& backup) {
  // The command is empty when the manifest could not be read; the folder's name then stands in for
  // it.
  const std::string made = backup.command.empty() ? backup.name : backup.command;
  if (!backup.Sound()) return made + ": damaged (" + backup.damage + ")";
  return made + ": " + std::to_string(backup.players) + " players, " + std::to_string(backup.days) +
         " competition days, " + std::to_string(backup.games) + " games";
}

BackupInfo MakeBackup(const fs::path& folder, std::string_view command) {
  const fs::path backups = folder / kBackupFolderName;
  if (!MakeFolder(backups)) CannotBackUp("the folder " + backups.string() + " cannot be made", errno);
  // Clears away half-made folders before a new one is started. The call at the end brings the
  // number down again: with ten backups there, the new one is the eleventh and the oldest goes.
  Prune(backups);
  BackupInfo info;
  info.name = NewName(backups);
  info.command = std::string(command);
  const fs::path part = backups / (info.name + kPartSuffix);
  try {
    if (!MakeFolder(part)) CannotBackUp("the folder " + part.string() + " cannot be made", errno);
    BackupManifest manifest{info.command, 0, 0, 0, {}};
    // In the order of TableKinds, so that counts[i] belongs to table i.
    std::array<std::int64_t*, 3> counts = {&manifest.players, &manifest.days, &manifest.games};
    for (std::size_t i = 0; i < TableKinds().size(); ++i) {
      const std::string& name = TableKinds()[i].name;
      BackupManifest::Table table{name, 0, 0};
      ActiveRecordCounter active;
      // Size, CRC and record count are taken from the bytes as they are copied, so the manifest
      // describes exactly what was read, without a second pass over the table.
      const bool copied = CopyFileBytes(FindInFolder(folder, name), part / name, [&](std::span<const char> bytes) {
        table.crc = Crc32(bytes, table.crc);
        table.size += static_cast<std::int64_t>(bytes.size());
        active.Feed(bytes.data(), bytes.size());
      });
      if (!copied) CannotBackUp(name + " cannot be copied to " + (backups / info.name).string(), errno);
      *counts[i] = active.Count();
      manifest.tables.push_back(table);
    }
    WriteManifest(part / kManifestFileName, manifest);
    // The part folder is flushed before it gets its final name, and the parent folder after it, so
    // that the name of a finished backup stands for a complete copy.
    if (!SyncFolder(part) || !RenameFile(part, backups / info.name) || !SyncFolder(backups))
      CannotBackUp("the folder " + (backups / info.name).string() + " cannot be written", errno);
    info.players = manifest.players;
    info.days = manifest.days;
    info.games = manifest.games;
  } catch (const BackupError&) {
    // A failed removal is ignored so that the first error reaches the caller; the next Prune tries
    // the folder again.
    std::error_code ignored;
    fs::remove_all(part, ignored);
    throw;
  }
  Prune(backups);
  return info;
}

std::vector<BackupInfo> ListBackups(const fs::path& folder) {
  std::vector<BackupInfo> found;
  std::error_code error;
  // When there is no backup folder yet, the iterator reports an error, the loop does not run and
  // the list is empty.
  for (fs::directory_iterator it(folder / kBackupFolderName, error), end; !error && it != end; it.increment(error)) {
    if (IsBackupName(it->path().filename().string()) && it->is_directory(error)) found.push_back(Check(it->path()));
  }
  std::sort(found.begin(), found.end(), [](const BackupInfo& a, const BackupInfo& b) { return a.name > b.name; });
  return found;
}

BackupInfo RestoreBackup(const fs::path& folder, std::string_view name) {
  const fs::path source = folder / kBackupFolderName / std::string(name);
  std::error_code error;
  // The form of the name is checked before the disk is asked, so a name with a path separator in
  // it is never looked up.
  if (!IsBackupName(name) || !fs::is_directory(source, error))
    throw BackupError("There is no backup " + std::string(name) + ".");
  const BackupInfo chosen = Check(source);
  if (!chosen.Sound()) throw BackupError("The backup " + chosen.name + " cannot be restored: " + chosen.damage + ".");

  // The copies wait beside the tables until all three are there.
  std::vector<fs::path> targets, staged;
  // FindInFolder gives the table's path in the data folder, and the staged name is derived from
  // that path, so each rename below stays paired with its target.
  for (const TableKind& kind : TableKinds()) {
    targets.push_back(FindInFolder(folder, kind.name));
    staged.push_back(ReplacementName(targets.back()));
  }
  auto removeStaged = [&] {
    for (const fs::path& path : staged) RemoveFile(path);
  };
  // Must come before MakeBackup, which prunes: with ten backups there, restoring the oldest makes
  // an eleventh, and the chosen folder itself is removed. From here on only the staged copies are
  // needed.
  for (std::size_t i = 0; i < staged.size(); ++i) {
    if (!CopyFileBytes(source / TableKinds()[i].name, staged[i]) || !KeepPermissionsOf(targets[i], staged[i])) {
      // Saved first, because removing the staged files may change errno.
      const int copyError = errno;
      removeStaged();
      throw BackupError("The backup " + chosen.name + " cannot be restored: " + TableKinds()[i].name +
                        " cannot be copied (" + ErrorText(copyError) + ").");
    }
  }
  BackupInfo saved;
  Journal journal{"restore " + chosen.name, {}};
  try {
    saved = MakeBackup(folder, "restore " + chosen.name);
    for (std::size_t i = 0; i < targets.size(); ++i) {
      // Each entry pairs a table's file name with its copy in the backup just made, as a path
      // relative to the data folder, such as backup/20240312-141503/ and the table's name.
      journal.entries.push_back({targets[i].filename().string(), std::nullopt,
                                 std::string(kBackupFolderName) + "/" + saved.name + "/" + TableKinds()[i].name});
    }
    // Has to be written before the first rename, or a kill between two renames would leave a mix
    // of old and restored tables with nothing to undo it by.
    WriteJournal(folder, journal);
  } catch (const std::runtime_error& failure) {  // BackupError or TableError, nothing replaced yet
    removeStaged();
    throw BackupError("The backup " + chosen.name + " was not restored: " + failure.what());
  }
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (!RenameFile(staged[i], targets[i])) {
      const int renameError = errno;
      // The tables replaced so far go back from the copy just made; when
      // even that fails, the journal does it at the next opening.
      UndoInterruptedWork(folder);
      removeStaged();
      throw BackupError("The backup " + chosen.name + " was not restored: " + targets[i].string() +
                        " cannot be replaced (" + ErrorText(renameError) + ").");
    }
  }
  if (!SyncFolder(folder)) {
    // No staged files are left to remove here, since all three have been renamed.
    UndoInterruptedWork(folder);
    throw BackupError("The backup " + chosen.name + " was not restored: the data folder cannot be flushed.");
  }
  // The restore becomes final here; with the journal still in place, the next opening would put
  // the old tables back.
  RemoveJournal(folder);
  return saved;
}

}  // namespace kelvaro
