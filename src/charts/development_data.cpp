/*
 * Gathers a player's games into one point per date, kept in date order while the games arrive in
 * table order, and then thins the points to the chart's limit. Points hold sums and extremes only;
 * averages and rates are worked out from them on request, so they stay right after points are
 * merged. Two further lookups search the games table directly, by player or by day.
 */
#include "charts/development_data.h"

#include <algorithm>

#include "records/conventions.h"
#include "stats/day_dates.h"
#include "storage/table_opening.h"

namespace kelvaro {
namespace {

// Adding sums weights the later average by games: 450 points in 3 games and 200 in 1 become 650 /
// 4 = 162.5, not 175, the mean of the two averages.
void Absorb(PlayerStats& later, const PlayerStats& earlier) {
  later.games += earlier.games;
  later.points += earlier.points;
  later.strikes += earlier.strikes;
  later.spares += earlier.spares;
  later.strikeChances += earlier.strikeChances;
  later.spareChances += earlier.spareChances;
  later.maxScore = std::max(later.maxScore, earlier.maxScore);
  later.minScore = std::min(later.minScore, earlier.minScore);
}

}  // namespace

DevelopmentData DevelopmentData::Build(GameTable& games, CompDayTable& days, std::string_view playerNumber) {
  std::vector<DevelopmentPoint> points;
  const TableOpening gamesOpened(games);
  const TableOpening daysOpened(days);
  DayDates dates(days);
  GameRecord game;
  char deleted = ' ';
  // FindNext leaves index at the game it found, so the increment resumes the search just behind
  // it.
  for (std::int32_t index = 0; games.FindNext("Player Nr", playerNumber, index); ++index) {
    if (!games.ReadGame(index, game, deleted)) continue;
    AddGameToPoints(points, dates.DateOf(game.CompDayNumber()), game);
  }
  return DevelopmentData(std::string(playerNumber), std::move(points));
}

// Thinning here holds the limit for points passed in directly as well as for those from Build.
DevelopmentData::DevelopmentData(std::string playerNumber, std::vector<DevelopmentPoint> points)
    : playerNumber_(std::move(playerNumber)), points_(std::move(points)) {
  ThinPoints(points_, kMaxPoints);
}

void AddGameToPoints(std::vector<DevelopmentPoint>& points, const std::string& date, const GameRecord& game) {
  // The binary search finds the first point not earlier than the date. It needs points sorted by
  // date, and inserting at just that place keeps them so.
  auto at = std::partition_point(points.begin(), points.end(),
                                 [&](const DevelopmentPoint& p) { return CompareDates(p.dateText, date) < 0; });
  if (at == points.end() || CompareDates(at->dateText, date) != 0) at = points.insert(at, {date, PlayerStats{}});
  AddGameToStats(at->stats, game);
}

void ThinPoints(std::vector<DevelopmentPoint>& points, std::size_t limit) {
  // Each pass halves the count, rounding up: 41 points become 21, and 100 become 50, then 25.
  // limit must be at least 1, because a single point is never merged away and the loop would not
  // end.
  while (points.size() > limit) {
    std::vector<DevelopmentPoint> merged;
    merged.reserve(points.size() / 2 + 1);
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
      // The later point is moved in first, so its date survives, and the earlier one is then added
      // to it.
      merged.push_back(std::move(points[i + 1]));
      Absorb(merged.back().stats, points[i].stats);
    }
    if (points.size() % 2 == 1) merged.push_back(std::move(points.back()));
    points = std::move(merged);
  }
}

Quotient DevelopmentData::Average(std::size_t i) const {
  return StatRatio(points_[i].stats.points, points_[i].stats.games);
}

// Sums anew from the first point on each call. With 300 points in 2 games and then 200 in 1, point
// 1 gives 500 / 3 = 166.67, while its own average is 200.
double DevelopmentData::UpToDateAverage(std::size_t i) const {
  std::int64_t points = 0, games = 0;
  for (std::size_t j = 0; j <= i; ++j) {
    points += points_[j].stats.points;
    games += points_[j].stats.games;
  }
  return games == 0 ? 0.0 : static_cast<double>(points) / static_cast<double>(games);
}

Quotient DevelopmentData::StrikeRate(std::size_t i) const {
  return StatPercent(points_[i].stats.strikes, points_[i].stats.strikeChances);
}

Quotient DevelopmentData::SpareRate(std::size_t i) const {
  return StatPercent(points_[i].stats.spares, points_[i].stats.spareChances);
}

std::string DevelopmentData::Label(std::size_t i) const {
  const std::string& date = points_[i].dateText;
  // "05.03.2024" becomes "05.03." and "24". The size tests keep substr from throwing on a short
  // date, and an empty date gives an empty label.
  return date.substr(0, std::min<std::size_t>(date.size(), 6)) + (date.size() > 8 ? date.substr(8, 2) : "");
}

PointFigures FiguresOf(const DevelopmentData& data, std::size_t i) {
  const PlayerStats& s = data.Points()[i].stats;
  return {data.Label(i),
          RealText(s.games, 0),
          RealText(data.Maximum(i), 0),
          RealText(data.Minimum(i), 0),
          RealText(data.Average(i), 2),
          RealText(s.strikes, 0),
          RealText(s.spares, 0),
          RealText(data.StrikeRate(i), 2),
          RealText(data.SpareRate(i), 2)};
}

std::set<std::string, std::less<>> PlayedDays(GameTable& games, std::string_view playerNumber) {
  std::set<std::string, std::less<>> days;
  const TableOpening opened(games);
  std::string day;
  for (std::int32_t index = 0; games.FindNext("Player Nr", playerNumber, index); ++index) {
    // Several games on one day leave a single entry in the set.
    if (games.ReadField(index, "CDay Nr", day)) days.insert(day);
  }
  return days;
}

bool PlayedOn(GameTable& games, std::string_view playerNumber, std::string_view dayNumber) {
  const TableOpening opened(games);
  std::string player;
  for (std::int32_t index = 0; games.FindNext("CDay Nr", dayNumber, index); ++index) {
    // The first match settles the answer, and opened still ends its opening on this early return.
    if (games.ReadField(index, "Player Nr", player) && player == playerNumber) return true;
  }
  return false;
}

}  // namespace kelvaro
