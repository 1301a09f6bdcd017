#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>

namespace kelvaro {

class PlayerTable;
class CompDayTable;
class GameTable;
class DbfTable;

// The three tables of a data folder, for the whole run: built over their
// files in the order player, competition-day, games table (a missing file is
// created empty) and destroyed in the same order. A table that cannot be
// used stops the construction before the next one is built: the constructor
// throws TableError naming the file and the cause.
class Tables {
 public:
  // The tables of the folder DATEN in the working directory.
  Tables();
  // The tables of the folder `folder`.
  explicit Tables(const std::filesystem::path& folder);
  ~Tables();

  Tables(const Tables&) = delete;
  Tables& operator=(const Tables&) = delete;

  PlayerTable& Players() { return *players_; }
  CompDayTable& CompDays() { return *compDays_; }
  GameTable& Games() { return *games_; }

 private:
  Tables(std::string playerFile, std::string compDayFile, std::string gamesFile);

  std::unique_ptr<PlayerTable> players_;
  std::unique_ptr<CompDayTable> compDays_;
  std::unique_ptr<GameTable> games_;
};

// The names of the three table files inside a data folder, in the order
// the tables are built: PLAYER.DBF, COMPDAY.DBF, GAMES.DBF.
std::array<std::string, 3> TableFileNames();

}  // namespace kelvaro
