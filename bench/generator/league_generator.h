#pragma once

#include <cstdint>
#include <string>

#include "storage/today.h"

namespace kelvaro {

// What a synthetic league looks like. The same parameters always give the
// same files, byte for byte: every number, date and ball comes from the
// seed and the reference date, never from the clock.
struct LeagueParameters {
  // The working directory: the tables go into its folder DATEN, which is
  // created when missing.
  std::string folder = ".";
  // Records of DATEN\GAMES.DBF, deleted ones included.
  std::int32_t games = 1000;
  // Records of DATEN\PLAYER.DBF; a few of them (one in 25, from 10 players
  // on) left the club during the league and are deleted.
  std::int32_t players = 40;
  // Competition days; 0 picks as many as the games need with about half of
  // the members playing on each day.
  std::int32_t days = 0;
  // Rounds per day: each player of a day bowls one game in every round.
  int rounds = 3;
  int daysPerMonth = 4;
  // The league ends on this day: the competition days lie between the 1st
  // and the 28th of the months up to it, daysPerMonth in each (in its own
  // month those up to that day), so that the ranking's twelve months before
  // it hold about 12 x daysPerMonth days. The tables' header dates are this
  // day too.
  CalendarDate referenceDate{2024, 6, 30};
  std::uint64_t seed = 1;
  // Writes the player records in a shuffled order instead of by number, as
  // a table sorted by name in another dBase tool or merged from two clubs.
  bool shufflePlayers = false;
  // Writes DATEN\GAMES.DBF alone (the same games as the whole league).
  bool gamesOnly = false;
  // Replaces tables that exist already; otherwise their presence is an error.
  bool overwrite = false;
};

// What was written.
struct LeagueSummary {
  std::string folder;  // the DATEN folder
  std::int32_t players = 0;
  std::int32_t deletedPlayers = 0;
  std::int32_t days = 0;
  std::string firstDay;  // DD.MM.YYYY, empty without days
  std::string lastDay;
  std::int32_t games = 0;
  std::int32_t deletedGames = 0;
};

// Writes DATEN\PLAYER.DBF, DATEN\COMPDAY.DBF and DATEN\GAMES.DBF (or only the
// games) of a synthetic league through the program's own table classes.
// Throws std::invalid_argument for parameters that make no league (with the
// reason), std::runtime_error when a table exists and overwrite is off or a
// file cannot be written, TableError from the table layer.
LeagueSummary WriteLeague(const LeagueParameters& parameters);

}  // namespace kelvaro
