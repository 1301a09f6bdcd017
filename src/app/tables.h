#pragma once

#include <memory>

namespace kelvaro {

class PlayerTable;
class CompDayTable;
class GameTable;
class DbfTable;

// The three tables of the data folder, for the whole run: built over their
// files in the order player, competition-day, games table (a missing file is
// created empty) and destroyed in the same order. A table that cannot be
// used stops the construction before the next one is built: the constructor
// throws TableError naming the file and the cause.
class Tables {
 public:
  Tables();
  ~Tables();

  Tables(const Tables&) = delete;
  Tables& operator=(const Tables&) = delete;

  PlayerTable& Players() { return *players_; }
  CompDayTable& CompDays() { return *compDays_; }
  GameTable& Games() { return *games_; }

 private:
  std::unique_ptr<PlayerTable> players_;
  std::unique_ptr<CompDayTable> compDays_;
  std::unique_ptr<GameTable> games_;
};

}  // namespace kelvaro
