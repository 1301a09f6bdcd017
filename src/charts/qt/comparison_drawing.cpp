#include "charts/qt/comparison_drawing.h"

#include <QRect>

#include "charts/player_comparison.h"
#include "paint/chart_primitives.h"
#include "paint/colors.h"
#include "paint/device_context.h"

namespace kelvaro {
namespace {

constexpr int kRowHeight = 15;

Font TableFont(int weight) { return MakeFont(weight, 11, false, false, "BorlandTE"); }

bool ReachesInto(const ComparisonTable::Row& row, const QRect& area) {
  return row.y <= area.bottom() && row.y + kRowHeight > area.top();
}

// Selects the font and colour of a cell marked so.
void SelectMarkStyle(DeviceContext& dc, CellMark mark) {
  dc.SelectFont(TableFont(mark == CellMark::Plain ? 400 : 700));
  dc.SetTextColor(mark == CellMark::Best ? kMaroon : mark == CellMark::Worst ? kNavy : kBlack);
}

}  // namespace

void DrawComparisonTable(DeviceContext& dc, const ComparisonTable& table, const QRect& area) {
  const Font font = dc.SelectFont(TableFont(700));
  const TextAlign align = dc.SetTextAlign({HorizontalAlign::Left, VerticalAlign::Top});
  const QColor color = dc.SetTextColor(kBlack);
  // Each heading ends where its column's values end: one spaced-out line of
  // headings would stand over the columns only in the face it was spaced for.
  dc.SetTextAlign({HorizontalAlign::Right, VerticalAlign::Top});
  for (const ComparisonColumn& column : kComparisonColumnList) DrawTextAt(dc, column.x, 20, column.name);
  dc.SetTextAlign({HorizontalAlign::Left, VerticalAlign::Top});
  DrawLine(dc, 20, 45, 590, 45);
  DrawLine(dc, 160, 20, 160, table.lineBottom);
  for (const ComparisonTable::Row& row : table.rows) {
    if (ReachesInto(row, area)) DrawTextAt(dc, 20, row.y, row.name);
  }

  dc.SetTextAlign({HorizontalAlign::Right, VerticalAlign::Top});
  for (std::size_t c = 0; c < kComparisonColumns; ++c) {
    for (const ComparisonTable::Row& row : table.rows) {
      if (!ReachesInto(row, area)) continue;
      SelectMarkStyle(dc, row.cells[c].mark);
      DrawTextAt(dc, kComparisonColumnList[c].x, row.y, row.cells[c].text);
    }
  }

  dc.SetTextColor(color);
  dc.SetTextAlign(align);
  dc.SelectFont(font);
}

}  // namespace kelvaro
