/*
 * Collects one day's report in two walks over the game table. The first sums the day's games per
 * player, the second sums the undeleted games of those same players from the whole table. Both
 * results are put in order only once their sums are complete, and the top 20 is selected last. The
 * ranking lines are passed through unchanged.
 */
#include "print/day_report.h"

#include <algorithm>
#include <utility>

#include "stats/top20.h"
#include "storage/dbf_format.h"
#include "storage/table_opening.h"

namespace kelvaro {
namespace {

// The last summary of the player, or nullptr.
DayPlayerSummary* LastSummaryOf(std::vector<DayPlayerSummary>& summaries, std::string_view playerNumber) {
  // The returned pointer holds only while the vector does not grow, which is so during the walk
  // that uses it.
  const auto found = std::find_if(summaries.rbegin(), summaries.rend(),
                                  [&](const DayPlayerSummary& s) { return s.playerNumber == playerNumber; });
  return found == summaries.rend() ? nullptr : &*found;
}

DaySummaryList ByAverage(std::vector<DayPlayerSummary> summaries) {
  DaySummaryList list;
  for (DayPlayerSummary& summary : summaries) list.Insert(std::move(summary));
  return list;
}

}  // namespace

DayReport BuildDayReport(GameTable& games, const PlayerTable& players, CompDayTable& days, std::string_view dayNumber,
                         std::vector<std::string> rankingLines, const WalkProgress& progress) {
  DayReport report;
  report.dayNumber = std::string(dayNumber);
  report.date = days.CompDayDate(dayNumber);
  report.facility = days.CompDayText(dayNumber, CompDayTable::kFacilityText).substr(0, kReportFacilityLength);
  report.lane = days.CompDayText(dayNumber, CompDayTable::kLaneText);

  const TableOpening opened(games);
  std::vector<DayPlayerSummary> onTheDay;
  GameRecord game;
  char deleted = ' ';
  for (std::int32_t index = 0; games.FindNext("CDay Nr", dayNumber, index); ++index) {
    if (!games.ReadGame(index, game, deleted)) continue;
    DayPlayerSummary* summary = FindSummary(onTheDay, game.PlayerNumber());
    if (summary == nullptr) summary = &onTheDay.emplace_back(DayPlayerSummary{.playerNumber = game.PlayerNumber()});
    AddGameToDaySummary(*summary, game);
  }
  std::vector<DayPlayerSummary> overAll;
  // Only the player number is copied: the second walk meets the day's games again, so starting
  // from their sums would count them twice.
  for (const DayPlayerSummary& summary : onTheDay) overAll.push_back(DayPlayerSummary{.playerNumber = summary.playerNumber});
  // This walk reports the first half of the progress, the top 20 selection the second.
  const WalkProgress summing = PartOf(progress, 0, 2);
  for (std::int32_t index = 0; index < games.RecordCount(); ++index) {
    ReportWalk(summing, index, games.RecordCount());
    if (!games.ReadGame(index, game, deleted) || deleted == kDbfDeletedFlag) continue;
    // Players without a game on the day have no summary here and are passed over.
    if (DayPlayerSummary* summary = LastSummaryOf(overAll, game.PlayerNumber())) AddGameToDaySummary(*summary, game);
  }
  report.daySummaries = ByAverage(std::move(onTheDay));
  report.allSummaries = ByAverage(std::move(overAll));
  report.top20 = SelectTop20(games, players, days, PartOf(progress, 1, 2));
  report.rankingLines = std::move(rankingLines);
  return report;
}

std::string DayReportTitle(std::string_view dayNumber) { return "Report : " + std::string(dayNumber); }

}  // namespace kelvaro
