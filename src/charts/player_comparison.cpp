/*
 * Builds the comparison of all players in two stages: one walk over the games table sums each
 * player's games, then the layout turns the sums into texts, positions and marks. The marks need a
 * second pass over the rows, since a column's extremes are known only after its last row.
 */
#include "charts/player_comparison.h"

#include <algorithm>
#include <map>

#include "records/conventions.h"
#include "storage/dbf_format.h"
#include "storage/table_opening.h"

namespace kelvaro {

std::vector<PlayerComparisonRow> BuildComparisonRows(GameTable& games, const WalkProgress& progress) {
  std::vector<PlayerComparisonRow> rows;
  // Row of each player number, so that a league's many players are found
  // without a walk over the rows for every game.
  std::map<std::string, std::size_t, std::less<>> rowOf;
  const TableOpening opened(games);
  GameRecord game;
  char deleted = ' ';
  for (std::int32_t index = 0; index < games.RecordCount(); ++index) {
    ReportWalk(progress, index, games.RecordCount());
    // The walk visits records by plain index, so deleted ones turn up too and must be skipped
    // here, as must those that can't be read.
    if (!games.ReadGame(index, game, deleted) || deleted == kDbfDeletedFlag) continue;
    std::string number = game.PlayerNumber();
    auto it = rowOf.find(number);
    if (it == rowOf.end()) {
      // The map stores an index, which stays valid when rows grows and moves its elements. It must
      // be taken before push_back, while rows.size() is still the new row's place, and before
      // number is moved away.
      it = rowOf.emplace(number, rows.size()).first;
      rows.push_back({std::move(number), PlayerStats{}});
    }
    AddGameToStats(rows[it->second].stats, game);
  }
  return rows;
}

CellMark MarkExtremes(double value, double lo, double hi, bool higherIsBetter) {
  // Exact comparison works because lo and hi are copies of cell values. With a single row the
  // highest wins: Best in most columns, but Worst where lower is better.
  if (value == hi) return higherIsBetter ? CellMark::Best : CellMark::Worst;
  if (value == lo) return higherIsBetter ? CellMark::Worst : CellMark::Best;
  return CellMark::Plain;
}

// The cases must follow the order of kComparisonColumnList, which supplies each column's decimals
// and direction.
Quotient ComparisonValue(const PlayerStats& s, std::size_t column) {
  switch (column) {
    case 0: return AveragePoints(s);
    case 1: return Quotient{s.maxScore, 1};
    case 2: return Quotient{s.minScore, 1};
    case 3: return StrikeRate(s);
    case 4: return SpareRate(s);
    default: return StatPercent(s.gutterballs, s.shots);
  }
}

// Rows 0 to 2 lie at 60, 75 and 90; row 3 lies at 60 + 45 + 7 = 112.
int ComparisonRowY(std::size_t i) {
  const int row = static_cast<int>(i);
  return 60 + 15 * row + 7 * (row / 3);
}

ComparisonTable LayOutComparison(const std::vector<PlayerComparisonRow>& rows, const PlayerTable& players) {
  ComparisonTable table;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ComparisonTable::Row row;
    const std::string firstname = players.PlayerFirstname(rows[i].playerNumber);
    row.name = firstname.substr(0, 1) + ". " + players.PlayerName(rows[i].playerNumber);
    row.y = ComparisonRowY(i);
    for (std::size_t c = 0; c < kComparisonColumns; ++c) {
      const Quotient exact = ComparisonValue(rows[i].stats, c);
      const double value = exact;
      row.cells[c].value = value;
      row.cells[c].text = RealText(exact, kComparisonColumnList[c].decimals);
      // The first row sets both extremes; starting from the initial 0 would leave lo at 0 for
      // columns of positive values.
      table.lo[c] = i == 0 ? value : std::min(table.lo[c], value);
      table.hi[c] = i == 0 ? value : std::max(table.hi[c], value);
    }
    table.rows.push_back(std::move(row));
  }
  for (ComparisonTable::Row& row : table.rows) {
    for (std::size_t c = 0; c < kComparisonColumns; ++c) {
      row.cells[c].mark = MarkExtremes(row.cells[c].value, table.lo[c], table.hi[c],
                                       kComparisonColumnList[c].higherIsBetter);
    }
  }
  // This is where the next row would start, so the line reaches past the last one; without rows it
  // ends at 60.
  table.lineBottom = ComparisonRowY(rows.size());
  // Three rows take 3 * 15 + 7 = 52 pixels, about one scroll unit, so 7 rows give a range of 2.
  table.scrollRange = static_cast<int>(rows.size() / 3);
  return table;
}

}  // namespace kelvaro
