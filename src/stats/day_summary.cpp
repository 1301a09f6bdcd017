/*
 * Builds up a player's sums game by game and turns them into the figures shown. Two forms of the
 * average exist side by side: the stored double, by which DaySummaryList sorts, and the exact
 * quotient that DaySummaryLine prints.
 */
#include "stats/day_summary.h"

#include <algorithm>

#include "records/conventions.h"
#include "stats/game_counts.h"
#include "stats/player_stats.h"

namespace kelvaro {
namespace {

// a * 100 / b with b = 0 taken as 1; the product in 64 bits so that it
// cannot overflow.
Quotient LinePercent(std::int32_t a, std::int32_t b) { return Quotient{static_cast<std::int64_t>(a) * 100, std::max(b, 1)}; }

}  // namespace

void AddGameToDaySummary(DayPlayerSummary& summary, const GameRecord& game) {
  if (game.PlayerNumber() != summary.playerNumber) return;
  const GameCounts c = CountGame(game);
  summary.games += 1;
  summary.points += c.score;
  if (c.score > summary.maxScore) summary.maxScore = c.score;
  // The minimum starts at 301, above the highest possible score of 300, so the first game always
  // sets it.
  if (c.score < summary.minScore) summary.minScore = c.score;
  summary.strikes += c.strikes;
  summary.spares += c.spares;
  summary.strikeChances += c.strikeChances;
  summary.spareChances += c.spareChances;
  // Computed from the totals each time; games is at least 1 here.
  summary.average = static_cast<double>(summary.points) / summary.games;
  summary.firstShotPins += c.firstShotPins;
  summary.framePins += c.framePins;
  summary.frames += c.frames;
  summary.gutterballs += c.gutterballs;
  summary.shots += c.shots;
}

DayPlayerSummary* FindSummary(std::vector<DayPlayerSummary>& summaries, std::string_view playerNumber) {
  const auto it = std::find_if(summaries.begin(), summaries.end(),
                               [&](const DayPlayerSummary& s) { return s.playerNumber == playerNumber; });
  // The pointer is good only until the vector grows or is reordered.
  return it == summaries.end() ? nullptr : &*it;
}

void DaySummaryList::Insert(DayPlayerSummary summary) {
  // The binary search relies on the list being sorted already. A new 180 goes to index 1 of 200,
  // 180, 180, ahead of its equals.
  const auto at = std::partition_point(items_.begin(), items_.end(),
                                       [&](const DayPlayerSummary& s) { return s.average > summary.average; });
  items_.insert(at, std::move(summary));
}

Quotient DayAverage(const DayPlayerSummary& s) { return Quotient{s.points, s.games}; }

Quotient DayStrikePercent(const DayPlayerSummary& s) { return LinePercent(s.strikes, s.strikeChances); }

Quotient DaySparePercent(const DayPlayerSummary& s) { return LinePercent(s.spares, s.spareChances); }

std::string DaySummaryLine(const DayPlayerSummary& s) {
  // 591 points in 3 games print as 197.00, and 13 strikes from 23 chances as 1300 / 23 = 56.52.
  // The minimum goes through ShownMinScore because it may still hold kNoMinimum.
  return FormatReal(DayAverage(s), 7, 2) + " " + FormatReal(s.maxScore, 5, 0) + " " +
         FormatReal(ShownMinScore(s.minScore), 5, 0) + " " +
         FormatReal(s.strikes, 3, 0) + " (" + FormatReal(DayStrikePercent(s), 6, 2) + "%)  " +
         FormatReal(s.spares, 3, 0) + " (" + FormatReal(DaySparePercent(s), 6, 2) + "%)  ";
}

}  // namespace kelvaro
