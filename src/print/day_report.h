#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/comp_day_table.h"
#include "records/game_table.h"
#include "records/player_table.h"
#include "records/walk_progress.h"
#include "stats/day_summary.h"
#include "stats/game_lists.h"

namespace kelvaro {

// What the report on a competition day shows: the day's heading, the
// statistics of the day's players over the day's games and over all their
// games, the Top 20 and the player ranking.
struct DayReport {
  std::string dayNumber;
  // Empty when the day is not found.
  std::string date;
  std::string facility;  // at most 40 characters
  std::string lane;
  DaySummaryList daySummaries;
  DaySummaryList allSummaries;
  GameItemList top20{GameItemOrder::ByScore};
  // The ranking's places in rank order (RankingLine (i, 25)).
  std::vector<std::string> rankingLines;
};

inline constexpr std::size_t kReportFacilityLength = 40;
// The width of a place's name and dots in the report's ranking lines.
inline constexpr std::size_t kReportRankingWidth = 25;

// Reads the day and the games: the day's players in the order of their
// first game there, each summed over the day and over all games, and the
// Top 20. The ranking lines are the caller's. Its walks over all games
// report their progress.
DayReport BuildDayReport(GameTable& games, const PlayerTable& players, CompDayTable& days, std::string_view dayNumber,
                         std::vector<std::string> rankingLines, const WalkProgress& progress = {});

// "Report : 95030001".
std::string DayReportTitle(std::string_view dayNumber);

}  // namespace kelvaro
