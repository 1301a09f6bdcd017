#pragma once

#include <string_view>
#include <vector>

#include "records/game_table.h"
#include "stats/day_summary.h"
#include "stats/game_lists.h"

namespace kelvaro {

// The games of one competition day as the games window and the day's print
// show them: ordered by round and score, with each player's sums.
struct DayGames {
  GameRecordList games{GameRecordOrder::ByRoundScore, 50};
  // The highest round number of the games (0 when none names a round), 1
  // without games.
  int highestRound = 1;
  DaySummaryList summaries;
};

// Loads every active game of the day. Opens the table for the time of the
// walk when it is not open.
DayGames LoadDayGames(GameTable& games, std::string_view dayNumber);
// The day of these games (all of one day, in their list).
DayGames DayGamesOf(GameRecordList games);

// The summaries of the games in list order, one per player in the order of
// the player's first game, put into a list by average.
DaySummaryList SummariseDay(const GameRecordList& games);

// Where one score sheet goes when the sheets of a day are drawn one under
// the other: its top (its round header's top when it has one), its
// position in its round and the ordinal of its round (both from 1).
struct SheetPlacement {
  int y = 0;
  int position = 0;
  int roundOrdinal = 0;

  // The first sheet of a round carries the round header.
  bool HasRoundHeader() const { return position == 1; }
  bool operator==(const SheetPlacement&) const = default;
};

struct SheetLayout {
  std::vector<SheetPlacement> sheets;
  // The y of the last sheet's bottom line, where a next sheet would start.
  int endY = 0;
};

inline constexpr int kRoundGap = 15;
inline constexpr int kRoundHeaderHeight = 11;
// Sheets are 30 high and share their bottom line with the next one.
inline constexpr int kSheetStep = 29;

// Places the sheets from startY: a new round begins after a gap.
SheetLayout PlaceSheets(const GameRecordList& games, int startY);

// The games window draws a sheet only within one scroll unit (90 pixels)
// above and below the area to paint.
bool SheetIsVisible(int y, int scrollPosition, int paintTop, int paintBottom);

// The texts of the games window's statistics below the sheets.
inline constexpr const char* kDayStatisticsTitle = "And here some statistics... ";
inline constexpr const char* kDayStatisticsNameHeading = "Name";
inline constexpr const char* kDayStatisticsHeading = "   Avg    Max   Min   Strikes        Spares";

}  // namespace kelvaro
