#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "records/comp_day_table.h"
#include "records/game_table.h"
#include "records/player_table.h"

namespace kelvaro {

// The league the benchmarks read: 1000 players, the competition days its
// games need and `records` games, written by the generator once and kept in
// the data folder for later runs.
struct League {
  std::string folder;  // .../DATEN, with the three tables
  std::string path;    // .../DATEN/GAMES.DBF
  std::int32_t records = 0;
  // The first game's "Player Nr" and "CDay Nr": the player the searches and
  // statistics look for, the day exported and imported.
  std::string player;
  std::string day;
};

// The three tables of a league, built over its files.
struct OpenLeague {
  explicit OpenLeague(const League& league)
      : players(league.folder + "/PLAYER.DBF"), days(league.folder + "/COMPDAY.DBF"), games(league.path) {}
  PlayerTable players;
  CompDayTable days;
  GameTable games;
};

// The two league sizes every benchmark runs at (100,000 and 1,000,000
// games, the argument), in milliseconds of wall-clock time.
void AtBothSizes(benchmark::internal::Benchmark* benchmark);

// The runs on the federation league (one size), in milliseconds of
// wall-clock time.
void Federation(benchmark::internal::Benchmark* benchmark);

// Where the tables are kept; by default the folder `data` beside the
// program in the build tree.
void SetBenchDataFolder(std::string folder);

// The league of `records` games, written when it is missing or of another
// size.
const League& LeagueOf(std::int32_t records);

// The federation league: 16,666 players whose records are in a shuffled
// order, 1,000,000 games over twenty years of 84 competition days a month
// (1,008 days in the ranked year). Written once like the club leagues.
const League& FederationLeague();
// The same federation's players in number order (its PLAYER.DBF alone).
const League& FederationPlayersInOrder();
// `players` players, no games (PLAYER.DBF), in a shuffled record order or
// in number order.
const League& PlayersAlone(std::int32_t players, bool shuffled);

// The name of the folder that holds the league's DATEN, which tells the
// league (for example league-100000-p1000-s1).
std::string NameOf(const League& league);

// A fresh copy of the league's tables (their DATEN folder, returned) for
// the benchmarks that change them; replaces the copy of an earlier call.
std::string ScratchCopyOf(const League& league);

// A copy of the league's games file (made once) in which every hundredth
// active game carries a wrong score: what Validate Database is measured on.
std::string OnePercentWrong(const League& league);

// A transfer file of the league's day (exported once from the league).
std::string TransferFileOf(const League& league);

// Today is the generator's reference date while it lives, so that the
// league's last twelve months are those the ranking counts and the numbers
// of imported records are those of its last month.
class LeagueToday {
 public:
  LeagueToday();
  ~LeagueToday();
  LeagueToday(const LeagueToday&) = delete;
  LeagueToday& operator=(const LeagueToday&) = delete;
};

}  // namespace kelvaro
