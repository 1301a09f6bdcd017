#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "charts/development_data.h"
#include "records/comp_day_table.h"
#include "records/game_table.h"
#include "records/player_table.h"
#include "stats/day_games.h"
#include "stats/player_stats.h"

namespace kelvaro {

// The figures of many players or days gathered in one walk over the games
// table, each with the same functions that gather them for one player or
// one day (CollectPlayerStats, DevelopmentData::Build, LoadDayGames), so
// that a list of all of them costs one walk instead of one per player.

// A competition day a game names: its number and its displayed date (empty
// when no active day has the number).
struct NamedDay {
  std::string number;
  std::string date;
};

// One game of a player as a list of the player's games shows it.
struct PlayedGame {
  std::uint32_t day = 0;  // index into LeaguePlayers::days
  std::int16_t score = 0;
  std::array<char, 3> round{};  // the "RNr" text

  std::string Round() const { return round.data(); }
};

struct PlayerFigures {
  PlayerStats stats;
  // The points of the player's development chart, not yet thinned (the
  // DevelopmentData built from them thins them).
  std::vector<DevelopmentPoint> development;
  // In record order.
  std::vector<PlayedGame> games;
};

struct LeaguePlayers {
  // One per entry of the player list, in its order.
  std::vector<PlayerFigures> players;
  // The days the games name, in the order they were first met.
  std::vector<NamedDay> days;
};

enum class PlayerGathering {
  Statistics,  // the statistics alone
  Everything,  // also the development points and the list of games
};

// The active competition days in record order. Opens the table for the
// time of the walk when it is not open.
std::vector<CompDayEntry> ActiveCompDays(CompDayTable& days);

// Every active game counted for its player. Opens the tables for the time
// of the walk when they are not open.
LeaguePlayers GatherPlayers(GameTable& games, CompDayTable& days, const PlayerTable& players, PlayerGathering what);

// The games of each of these days (numbers of active days, each once) as
// LoadDayGames gives them, in the order of the numbers.
std::vector<DayGames> LoadDaysGames(GameTable& games, const std::vector<std::string>& dayNumbers);

}  // namespace kelvaro
