#pragma once

namespace kelvaro {

class DeviceContext;
struct DevelopmentChart;

// Draws a player's development chart as laid out: the box, the axes with
// their arrowheads and labels, the title and legend, and the four curves
// (best game green, average blue, worst game red, up-to-date average black).
void DrawDevelopmentChart(DeviceContext& dc, const DevelopmentChart& chart);

}  // namespace kelvaro
