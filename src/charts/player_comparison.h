#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "records/game_table.h"
#include "records/walk_progress.h"
#include "records/player_table.h"
#include "stats/player_stats.h"

namespace kelvaro {

// One player of the comparison table: the sums of all the player's games.
struct PlayerComparisonRow {
  std::string playerNumber;
  PlayerStats stats;
};

// Every player who has active games, in the order of the players' first
// games in the table. Opens the table for the time of the walk when it is
// not open.
std::vector<PlayerComparisonRow> BuildComparisonRows(GameTable& games, const WalkProgress& progress = {});

// How a value is drawn: the best of its column in bold maroon, the worst in
// bold navy, the others plain black.
enum class CellMark { Plain, Best, Worst };

// A value equal to the column's highest counts as its highest also when it
// equals the lowest (all rows equal).
CellMark MarkExtremes(double value, double lo, double hi, bool higherIsBetter);

// The six columns: average, best and worst game, strike, spare and
// gutterball rate.
struct ComparisonColumn {
  const char* name;  // the heading, bold, ending over the column's values
  int x;  // right edge of the right-aligned values
  int decimals;
  bool higherIsBetter;
};
inline constexpr std::size_t kComparisonColumns = 6;
inline constexpr std::array<ComparisonColumn, kComparisonColumns> kComparisonColumnList = {{
    {"Avg", 220, 2, true},
    {"Max", 285, 0, true},
    {"Min", 345, 0, true},
    {"X", 435, 2, true},
    {"/", 505, 2, true},
    {"-", 575, 2, false},
}};

// The value of column c for a player.
Quotient ComparisonValue(const PlayerStats& stats, std::size_t column);

struct ComparisonCell {
  double value = 0.0;
  std::string text;
  CellMark mark = CellMark::Plain;
};

// Everything the comparison window draws, in pixels of the scrolled area.
struct ComparisonTable {
  struct Row {
    std::string name;  // "A. Berger": first letter of the first name, ". ", name
    int y = 0;
    std::array<ComparisonCell, kComparisonColumns> cells;
  };
  std::vector<Row> rows;
  std::array<double, kComparisonColumns> lo{}, hi{};
  int lineBottom = 0;   // the vertical line at x 160 runs from y 20 to here
  int scrollRange = 0;  // in units of 50 pixels
};

ComparisonTable LayOutComparison(const std::vector<PlayerComparisonRow>& rows, const PlayerTable& players);

// Row i lies at 60 + 15 i, with a gap of 7 pixels after every third row.
int ComparisonRowY(std::size_t i);

}  // namespace kelvaro
