#pragma once

#include <array>
#include <iosfwd>
#include <string_view>

#include "export/league_tables.h"

namespace kelvaro {

// The lists Kelvaro writes as CSV files.
enum class CsvList {
  Players,     // the player register
  Days,        // the competition days
  Games,       // every game
  Stats,       // the player statistics, one row per active player
  Top20,       // the twenty best games
  Ranking,     // the ranking with each player's twelve counted days
  Day,         // the games of one competition day
  DayFigures,  // the figures of each player of one competition day
};

struct CsvListInfo {
  CsvList list;
  const char* name;   // the word kelvaro-cli takes, also the file name proposed
  const char* label;  // what the program's dialog offers
  const char* help;   // what kelvaro-cli says of it
  bool needsDay;
};

// Every list, in the order the dialog and the help show them.
const std::array<CsvListInfo, 8>& CsvLists();
const CsvListInfo& InfoOf(CsvList list);

// Writes the list. `number` is the competition day of the two day lists
// and, when not empty, the one player of the statistics; the caller has
// checked that an active record has it. Deleted records are left out;
// dates are YYYY-MM-DD, decimals have a point and no grouping.
void WriteCsvList(CsvList list, const LeagueTables& league, std::string_view number, std::ostream& out);

}  // namespace kelvaro
