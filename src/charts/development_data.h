#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "records/comp_day_table.h"
#include "records/game_table.h"
#include "stats/player_stats.h"

namespace kelvaro {

// One point of a player's development: the games of one date.
struct DevelopmentPoint {
  std::string dateText;  // DD.MM.YYYY; empty for games whose day is not found
  PlayerStats stats;
};

// The points of one player's development chart, earliest date first, one
// per date, thinned to at most kMaxPoints.
class DevelopmentData {
 public:
  static constexpr std::size_t kMaxPoints = 40;

  // Walks the player's active games; opens the tables for the time of the
  // walk when they are not open.
  static DevelopmentData Build(GameTable& games, CompDayTable& days, std::string_view playerNumber);
  // Points already in date order, one per date (thinned here).
  DevelopmentData(std::string playerNumber, std::vector<DevelopmentPoint> points);

  const std::string& PlayerNumber() const { return playerNumber_; }
  const std::vector<DevelopmentPoint>& Points() const { return points_; }
  std::size_t Count() const { return points_.size(); }

  // The values of point i.
  double Maximum(std::size_t i) const { return points_[i].stats.maxScore; }
  double Minimum(std::size_t i) const { return points_[i].stats.minScore; }
  Quotient Average(std::size_t i) const;
  // All points of points 0 .. i over all their games.
  double UpToDateAverage(std::size_t i) const;
  Quotient StrikeRate(std::size_t i) const;
  Quotient SpareRate(std::size_t i) const;
  // DD.MM.YY
  std::string Label(std::size_t i) const;

 private:
  std::string playerNumber_;
  std::vector<DevelopmentPoint> points_;
};

// Adds a game of that date to its point, creating the point in date order
// when the date has none yet.
void AddGameToPoints(std::vector<DevelopmentPoint>& points, const std::string& date, const GameRecord& game);

// While there are more than `limit` points, merges them in pairs from the
// start: the later point of each pair takes the earlier one's games,
// points, strikes, spares and their chances and the wider score range, and
// keeps its own date; an odd last point stays as it is.
void ThinPoints(std::vector<DevelopmentPoint>& points, std::size_t limit);

// The figures of the point dialog, as shown.
struct PointFigures {
  std::string date, games, maximum, minimum, average, strikes, spares, strikeRate, spareRate;

  bool operator==(const PointFigures&) const = default;
};

PointFigures FiguresOf(const DevelopmentData& data, std::size_t i);

// The numbers of the competition days of the player's active games.
std::set<std::string, std::less<>> PlayedDays(GameTable& games, std::string_view playerNumber);
// Whether the player has an active game on that competition day.
bool PlayedOn(GameTable& games, std::string_view playerNumber, std::string_view dayNumber);

}  // namespace kelvaro
