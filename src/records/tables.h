#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kelvaro {

class PlayerTable;
class CompDayTable;
class GameTable;
class DbfTable;

// The three tables of a data folder, for the whole run: built over their
// files in the order player, competition-day, games table (a missing file is
// created empty) and destroyed in the same order. Before that, a change of
// the tables that was interrupted (a journal in the folder) is undone. A
// table that cannot be used stops the construction before the next one is
// built: the constructor throws TableError naming the file and the cause.
class Tables {
 public:
  // The tables of the folder DATEN in the working directory.
  Tables();
  // The tables of the folder `folder`, taken as it is.
  explicit Tables(const std::filesystem::path& folder);
  ~Tables();

  Tables(const Tables&) = delete;
  Tables& operator=(const Tables&) = delete;

  PlayerTable& Players() { return *players_; }
  CompDayTable& CompDays() { return *compDays_; }
  GameTable& Games() { return *games_; }
  // The folder that holds the tables.
  const std::filesystem::path& Folder() const { return folder_; }
  // The command whose interrupted change was undone at the opening, if any.
  const std::optional<std::string>& Undone() const { return undone_; }

 private:
  Tables(std::filesystem::path folder, std::string playerFile, std::string compDayFile, std::string gamesFile);

  std::filesystem::path folder_;
  std::optional<std::string> undone_;

  std::unique_ptr<PlayerTable> players_;
  std::unique_ptr<CompDayTable> compDays_;
  std::unique_ptr<GameTable> games_;
};

// The names of the three table files inside a data folder, in the order
// the tables are built: PLAYER.DBF, COMPDAY.DBF, GAMES.DBF.
std::array<std::string, 3> TableFileNames();

// What the user is told when the opening undid an interrupted change.
std::string UndoneMessage(std::string_view command);

}  // namespace kelvaro
