/*
 * Opens the three table files as one set, with the repair work done first. Both public
 * constructors only settle the folder and file names and pass them to the private one, which
 * undoes an interrupted change, removes leftover copies and then builds and checks one table after
 * the other.
 */
#include "records/tables.h"

#include "records/comp_day_table.h"
#include "records/game_table.h"
#include "records/player_table.h"
#include "storage/file_copy.h"
#include "storage/file_io.h"
#include "storage/file_path.h"
#include "storage/folder_journal.h"

namespace kelvaro {
namespace {

void ThrowIfUnusable(const DbfTable& table) {
  if (table.Problem().empty()) return;
  const std::filesystem::path path = std::filesystem::absolute(ResolvePath(table.FileName()));
  // The problem text has to read on after the file name and bring no full stop of its own.
  throw TableError("The table " + path.string() + " " + table.Problem() + ".");
}

// "DATEN\\PLAYER.DBF" without its folder.
std::string InFolder(std::string_view dosName) { return std::string(dosName.substr(dosName.rfind('\\') + 1)); }

}  // namespace

// The folder constructor picks the names by position, so this order must match its arguments.
std::array<std::string, 3> TableFileNames() {
  return {InFolder(kPlayerFileName), InFolder(kCompDayFileName), InFolder(kGamesFileName)};
}

std::string UndoneMessage(std::string_view command) {
  return "The last change of the tables (" + std::string(command) +
         ") did not finish; the tables were put back as they were before it.";
}

Tables::Tables()
    : Tables(std::filesystem::path(ResolvePath(kPlayerFileName)).parent_path(), kPlayerFileName, kCompDayFileName,
             kGamesFileName) {}

Tables::Tables(const std::filesystem::path& folder)
    : Tables(folder, FindInFolder(folder, TableFileNames()[0]).string(),
             FindInFolder(folder, TableFileNames()[1]).string(), FindInFolder(folder, TableFileNames()[2]).string()) {}

Tables::Tables(std::filesystem::path folder, std::string playerFile, std::string compDayFile, std::string gamesFile)
    : folder_(std::move(folder)) {
  // Must come before a table opens its file, or the table could read the half-finished state.
  undone_ = UndoInterruptedWork(folder_);
  // Copies a restore left unfinished.
  for (const std::string& file : {playerFile, compDayFile, gamesFile}) RemoveFile(ReplacementName(ResolvePath(file)));
  players_ = std::make_unique<PlayerTable>(std::move(playerFile));
  ThrowIfUnusable(players_->Table());
  compDays_ = std::make_unique<CompDayTable>(std::move(compDayFile));
  ThrowIfUnusable(*compDays_);
  games_ = std::make_unique<GameTable>(std::move(gamesFile));
  ThrowIfUnusable(*games_);
}

Tables::~Tables() {
  // Reset by hand, because members are otherwise destroyed in reverse order, games first. This
  // does not run when the constructor throws.
  players_.reset();
  compDays_.reset();
  games_.reset();
}

}  // namespace kelvaro
