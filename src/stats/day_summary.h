#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/conventions.h"
#include "records/game_record.h"

namespace kelvaro {

// The sums of one player's games on one competition day (or, for the day
// chart, on all days before it).
struct DayPlayerSummary {
  static constexpr std::int16_t kNoMinimum = 301;

  std::string playerNumber;
  std::int32_t games = 0;
  std::int32_t points = 0;
  std::int16_t maxScore = 0;
  std::int16_t minScore = kNoMinimum;
  double average = 0.0;
  std::int32_t strikes = 0;
  std::int32_t spares = 0;
  std::int32_t strikeChances = 0;
  std::int32_t spareChances = 0;
  std::int32_t firstShotPins = 0;
  std::int32_t framePins = 0;
  std::int32_t frames = 0;
  std::int32_t gutterballs = 0;
  std::int32_t shots = 0;

  bool operator==(const DayPlayerSummary&) const = default;
};

// Adds the game when it is one of the summary's player; ignores it
// otherwise.
void AddGameToDaySummary(DayPlayerSummary& summary, const GameRecord& game);

// The summary of that player in the list (the first one in list order), or
// nullptr.
DayPlayerSummary* FindSummary(std::vector<DayPlayerSummary>& summaries, std::string_view playerNumber);

// Summaries kept sorted by average, highest first; a new summary goes
// before those of the same average.
class DaySummaryList {
 public:
  void Insert(DayPlayerSummary summary);

  std::size_t Count() const { return items_.size(); }
  bool Empty() const { return items_.empty(); }
  const DayPlayerSummary& operator[](std::size_t i) const { return items_[i]; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<DayPlayerSummary> items_;
};

// The average as shown: the exact quotient of points and games (0 without
// games).
Quotient DayAverage(const DayPlayerSummary& summary);
// Strikes (spares) in percent of their chances, a chance count of 0 taken
// as 1: the percentages of the day statistics.
Quotient DayStrikePercent(const DayPlayerSummary& summary);
Quotient DaySparePercent(const DayPlayerSummary& summary);

// The figures beside a player's name in the day statistics: average,
// maximum, minimum, strikes and spares with their percentages, each padded
// to its column (" 197.00   212   182  13 ( 56.52%)    6 ( 66.67%)  ").
// A chance count of 0 counts as 1 for the percentages.
std::string DaySummaryLine(const DayPlayerSummary& summary);

}  // namespace kelvaro
