#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "records/comp_day_table.h"
#include "records/game_table.h"
#include "records/player_table.h"
#include "transfer/duplicate_days.h"
#include "transfer/transfer_file.h"

namespace kelvaro {

// The counts a transfer reports: player entries, competition days, games,
// and the values an import changed so that every reader reads them.
struct TransferCounts {
  int players = 0;
  int days = 0;
  int games = 0;
  int changedValues = 0;
};

// How an export or import ended: the text to show and how to show it
// (Info: caption "Info", information icon; Error: "Error", exclamation;
// DataError: "Data Error", stop icon).
struct TransferOutcome {
  enum class Kind { Info, Error, DataError };

  Kind kind = Kind::Info;
  std::string message;
  std::string fileName;  // the file's name without its directory
  TransferCounts counts;

  bool Succeeded() const { return kind == Kind::Info; }
};

inline constexpr const char* kExportErrorText = "Error writing file !";
inline constexpr const char* kImportErrorText = "Error reading file";

// "Exported -> 95030002.kvf" and the three count lines, each started by a
// carriage return (the line break of the message boxes) and five blanks.
std::string ExportedMessage(std::string_view fileName, const TransferCounts& counts);
// "Imported <- 95030002.kvf" and the three count lines; a fourth line
// counts the changed values when there are any.
std::string ImportedMessage(std::string_view fileName, const TransferCounts& counts);

// Writes the chosen competition days, all their games and the players of
// those games into "<lowest day number>.kvf" in `directory`. The number must
// be 8 letters or digits, so that the file stays in that directory.
TransferOutcome ExportCommand(std::vector<std::string> dayNumbers, const std::filesystem::path& directory,
                              const PlayerTable& players, CompDayTable& compDays, GameTable& games);

// What an import does with the days of the file that are here already.
enum class DuplicateChoice { ImportAgain, ImportOthers, ImportNothing };

// What the program and kelvaro-cli decide around an import.
struct ImportOptions {
  // Asked once, before anything is written, when days of the file are here
  // already. Without it they are imported again.
  std::function<DuplicateChoice(const DuplicateDays&)> duplicates;
  // The data folder, backed up before the first write; empty: no backup.
  std::filesystem::path backupFolder;
};

// Reads the whole transfer file, then adds its days and games with new
// numbers and its players that are not here yet (found by display name),
// with their values in a form every reader reads (SanitiseTransferContents).
// A damaged file changes nothing.
TransferOutcome ImportCommand(const std::filesystem::path& file, PlayerTable& players, CompDayTable& compDays,
                              GameTable& games, const ImportOptions& options = {});
// The import of contents already read; fileName is the name to report. It
// lands whole or not at all: on any failure (a full disk, a write error, a
// kill) the three tables are left byte for byte as they were, and the
// outcome says "Nothing was imported: " and why. Throws TableError only
// when the tables cannot even be put back; they are then put back at the
// next opening of the folder, and nothing may be written before it.
TransferOutcome ImportContents(const TransferContents& contents, std::string_view fileName, PlayerTable& players,
                               CompDayTable& compDays, GameTable& games, const ImportOptions& options = {});

}  // namespace kelvaro
