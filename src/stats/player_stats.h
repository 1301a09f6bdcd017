#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "records/conventions.h"
#include "records/game_record.h"
#include "records/game_table.h"
#include "records/walk_progress.h"

namespace kelvaro {

// The sums of the per-game counts over a set of games, with the tallies of
// how many pins the first and the second shots felled.
struct PlayerStats {
  // One above the highest possible score: no game was added yet.
  static constexpr std::int16_t kNoMinimum = 301;

  std::int32_t games = 0;
  std::int32_t frames = 0;
  std::int32_t points = 0;
  std::int16_t maxScore = 0;
  std::int16_t minScore = kNoMinimum;
  std::int32_t shots = 0;
  std::int32_t strikes = 0;
  std::int32_t spares = 0;
  std::int32_t strikeChances = 0;
  std::int32_t spareChances = 0;
  std::int32_t firstShotPins = 0;
  std::int32_t sparePins = 0;
  std::int32_t framePins = 0;
  std::int32_t gutterballs = 0;
  std::int32_t gutterFirst = 0;
  std::int32_t gutterSecond = 0;
  std::int32_t thirdBalls = 0;
  // Index k: shots that felled k pins.
  std::array<std::int32_t, 11> firstShotCounts{};
  std::int32_t firstShotTotal = 0;
  std::array<std::int32_t, 11> secondShotCounts{};
  std::int32_t secondShotTotal = 0;

  bool operator==(const PlayerStats&) const = default;
};

void AddGameToStats(PlayerStats& stats, const GameRecord& game);

// Called with the number of games added so far: 0 at the start, after
// every fifth game, and once more at the end.
using StatsProgress = std::function<void(std::int32_t games)>;

// Sums every active game of the player. Opens the table for the time of
// the walk when it is not open.
PlayerStats CollectPlayerStats(GameTable& games, std::string_view playerNumber, const StatsProgress& progress = {});
// The same for each of these players (a number given twice gets its sums
// twice), from one walk over the games however many they are.
std::vector<PlayerStats> CollectPlayersStats(GameTable& games, const std::vector<std::string>& playerNumbers,
                                             const WalkProgress& progress = {});

// a / b, or 0 when b is 0; exact, so that it is shown rounded on its true
// value.
Quotient StatRatio(std::int32_t a, std::int32_t b);
// a * 100 / b, or 100 when b is 0.
Quotient StatPercent(std::int32_t a, std::int32_t b);

// The values shown from the sums.
Quotient AveragePoints(const PlayerStats& s);
Quotient StrikeRate(const PlayerStats& s);
Quotient SpareRate(const PlayerStats& s);
Quotient HcpRate(const PlayerStats& s);
Quotient FirstShotPinsPerChance(const PlayerStats& s);
Quotient PinsPerFrame(const PlayerStats& s);
Quotient PinsForSpare(const PlayerStats& s);
Quotient GutterballRate(const PlayerStats& s);
Quotient GutterFirstRate(const PlayerStats& s);
Quotient GutterSecondRate(const PlayerStats& s);
// The minimum as shown: 0 while no game was added.
std::int16_t ShownMinScore(std::int16_t minScore);
// Percent of the tallied first (second) shots that felled k pins (0..10);
// 0 when no shot was tallied.
Quotient FirstShotChance(const PlayerStats& s, int k);
Quotient SecondShotChance(const PlayerStats& s, int k);

}  // namespace kelvaro
