#pragma once

class QRect;

namespace kelvaro {

class DeviceContext;
struct ComparisonTable;

// Draws the player comparison table as laid out: the heading, its two
// lines, the players' names and their six figures, the best and worst of
// each column marked. Only the rows that reach into `area` are written.
void DrawComparisonTable(DeviceContext& dc, const ComparisonTable& table, const QRect& area);

}  // namespace kelvaro
