#pragma once

#include <string>
#include <vector>

#include "stats/player_stats.h"

namespace kelvaro {

// One shown value of the player statistics: its label, its text and, where
// the value has a second figure beside it (a rate, or the second-shot
// chance), that text too; with the numbers of the dialog's fields.
struct StatsRow {
  std::string label;
  std::string text;
  std::string text2;
  int id = 0;
  int id2 = 0;  // 0 when there is no second figure

  bool operator==(const StatsRow&) const = default;
};

inline constexpr const char* kChanceHeading = "Chance for Pins with 1st and 2nd Shot in %";

// Every value of the player statistics in the order the dialog groups
// them: the game statistics, the skill statistics, strikes, spares and
// third balls, then the chances for 0 to 10 pins (label "0" ... "10",
// first shot in text, second shot in text2).
std::vector<StatsRow> PlayerStatsRows(const PlayerStats& stats);

}  // namespace kelvaro
