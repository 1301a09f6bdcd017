/*
 * Follows the player comparison from stored games to a table ready to draw. BuildComparisonRows
 * groups the games into one statistics row per player, and LayOutComparison turns such rows into
 * names, cell texts, marks and positions, with the lowest and highest value of a column kept in lo
 * and hi. MarkExtremes and ComparisonRowY are also tested alone, as the rules for marks and row
 * positions. The layout tests build their rows in memory, so they need no game file.
 */
#include <gtest/gtest.h>

#include "charts/player_comparison.h"
#include "game_fixture.h"
#include "temp_dir.h"

namespace kelvaro {
namespace {

using testing::AddPlayer;
using testing::AppendGame;
using testing::DeleteGame;
using testing::Frames;
using testing::GameOf;
using testing::TempDir;

TEST(BuildComparisonRows, PlayersInTheOrderOfTheirFirstGames) {
  TempDir dir;
  GameTable games;
  // This game is deleted below, so its player must get no row although his game is the first in
  // the file.
  AppendGame(games, GameOf(Frames("81", 10), "gone"));
  AppendGame(games, GameOf(Frames("81", 10), "b"));
  AppendGame(games, GameOf(Frames("5/", 10) + "5", "a"));
  AppendGame(games, GameOf(Frames("X ", 9) + "XXX", "b"));
  DeleteGame(games, 0);
  const std::vector<PlayerComparisonRow> rows = BuildComparisonRows(games);
  EXPECT_FALSE(games.IsOpen());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].playerNumber, "b");
  EXPECT_EQ(rows[0].stats.games, 2);
  // The two games of b are not adjacent in the file but end up in one row: 90 + 300 = 390.
  EXPECT_EQ(rows[0].stats.points, 390);
  EXPECT_EQ(rows[1].playerNumber, "a");
  EXPECT_EQ(rows[1].stats.games, 1);
}

// When all values are equal, lo and hi coincide and the match with hi decides: Best if higher is
// better, otherwise Worst. The cases with 180 and 1.0 pin this down.
TEST(MarkExtremes, BestAndWorstByDirection) {
  struct Case {
    double value, lo, hi;
    bool higherIsBetter;
    CellMark mark;
  };
  for (const Case& c : std::vector<Case>{{200, 150, 200, true, CellMark::Best},
                                         {150, 150, 200, true, CellMark::Worst},
                                         {170, 150, 200, true, CellMark::Plain},
                                         {2.5, 0.5, 2.5, false, CellMark::Worst},
                                         {0.5, 0.5, 2.5, false, CellMark::Best},
                                         {180, 180, 180, true, CellMark::Best},
                                         {1.0, 1.0, 1.0, false, CellMark::Worst}}) {
    EXPECT_EQ(MarkExtremes(c.value, c.lo, c.hi, c.higherIsBetter), c.mark) << c.value;
  }
}

// Rows are 15 apart, and 22 after a group of three: 90 is followed by 112, and 142 by 164.
TEST(ComparisonRowY, AGapAfterEveryThirdRow) {
  const std::vector<int> expected = {60, 75, 90, 112, 127, 142, 164};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(ComparisonRowY(i), expected[i]) << i;
}

// Sums the given games the way stored ones are summed, so the layout tests start from real
// statistics instead of hand-set fields.
PlayerComparisonRow RowOf(const std::string& number, const std::vector<std::string>& cells) {
  PlayerComparisonRow row{number, {}};
  for (const std::string& c : cells) AddGameToStats(row.stats, GameOf(c, number));
  return row;
}

TEST(LayOutComparison, ValuesTextsAndMarks) {
  // Declared before the player table, so it is destroyed after it.
  TempDir dir;
  PlayerTable players("DATEN/NONE.DBF");
  AddPlayer(players, "a", "Anna", "Berger");
  AddPlayer(players, "b", "Bert", "Meier");
  const std::vector<PlayerComparisonRow> rows = {
      RowOf("a", {Frames("81", 10), Frames("7-", 10)}),   // 90 and 70, gutterballs
      RowOf("b", {Frames("81", 10), Frames("9-", 9) + "8/"}),  // 90 and 81 + 10
      RowOf("c", {Frames("X ", 9) + "XXX"}),                // only strikes: no spare chance
  };
  const ComparisonTable table = LayOutComparison(rows, players);
  ASSERT_EQ(table.rows.size(), 3u);
  EXPECT_EQ(table.rows[0].name, "A. Berger");
  EXPECT_EQ(table.rows[2].name, ". ") << "a player who is not in the player table";
  EXPECT_EQ(table.rows[2].y, 90);
  // The bottom line lies where a fourth row would begin, at 112, which includes the gap after the
  // third row.
  EXPECT_EQ(table.lineBottom, 112);
  EXPECT_EQ(table.scrollRange, 1);

  const auto& a = table.rows[0].cells;
  const auto& b = table.rows[1].cells;
  const auto& c = table.rows[2].cells;
  // Player a averages (90 + 70) / 2 = 80, the lowest of the three; b has (90 + 91) / 2 = 90.5 and
  // c has 300.
  EXPECT_EQ(a[0].text, "80.00");
  EXPECT_EQ(a[0].mark, CellMark::Worst);
  EXPECT_EQ(c[0].text, "300.00");
  EXPECT_EQ(c[0].mark, CellMark::Best);
  EXPECT_EQ(b[1].text, "91");
  EXPECT_EQ(a[2].text, "70");
  EXPECT_EQ(a[2].mark, CellMark::Worst);
  EXPECT_EQ(c[4].text, "100.00") << "no spare chance counts as 100 %";
  EXPECT_EQ(c[4].mark, CellMark::Best);
  EXPECT_EQ(a[4].text, "0.00");
  EXPECT_EQ(a[4].mark, CellMark::Worst);
  // Gutterballs per shot, fewer is better: a 10 of 40, b 9 of 40, c none.
  EXPECT_EQ(a[5].text, "25.00");
  EXPECT_EQ(a[5].mark, CellMark::Worst);
  EXPECT_EQ(c[5].text, "0.00");
  EXPECT_EQ(c[5].mark, CellMark::Best);
  // 9 of 40 is 22.5, strictly between the extremes 0 and 25, so it gets no mark.
  EXPECT_EQ(b[5].mark, CellMark::Plain);
  EXPECT_DOUBLE_EQ(table.lo[5], 0.0);
  EXPECT_DOUBLE_EQ(table.hi[5], 25.0);
}

TEST(LayOutComparison, EqualBestAveragesAreBothMarked) {
  TempDir dir;
  const PlayerTable players("DATEN/NONE.DBF");
  // Frames of 8 + 1 and 7 + 2 both make 90 points, so two rows share the highest average; the
  // third has 10.
  const std::vector<PlayerComparisonRow> rows = {RowOf("a", {Frames("81", 10)}), RowOf("b", {Frames("72", 10)}),
                                                 RowOf("c", {Frames("-1", 10)})};
  const ComparisonTable table = LayOutComparison(rows, players);
  EXPECT_EQ(table.rows[0].cells[0].mark, CellMark::Best);
  EXPECT_EQ(table.rows[1].cells[0].mark, CellMark::Best);
  EXPECT_EQ(table.rows[2].cells[0].mark, CellMark::Worst);
}

TEST(LayOutComparison, NoRows) {
  TempDir dir;
  const ComparisonTable table = LayOutComparison({}, PlayerTable("DATEN/NONE.DBF"));
  EXPECT_TRUE(table.rows.empty());
  // Without rows the bottom line falls on the position of the first row.
  EXPECT_EQ(table.lineBottom, 60);
  EXPECT_EQ(table.scrollRange, 0);
}

}  // namespace
}  // namespace kelvaro
