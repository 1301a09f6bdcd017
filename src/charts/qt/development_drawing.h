#pragma once

#include <string_view>

namespace kelvaro {

class DeviceContext;
struct DevelopmentChart;

// Draws a player's development chart as laid out: the box, the axes with
// their arrowheads and labels, the title and legend, and the four curves
// (best game green, average blue, worst game red, up-to-date average black).
void DrawDevelopmentChart(DeviceContext& dc, const DevelopmentChart& chart);

// What a player with fewer than two dates shows instead of the chart.
inline constexpr const char* kOneDateNote = "One date only: the chart needs two.";
inline constexpr const char* kNoDateNote = "No games: the chart needs two dates.";

// The note, centred on the chart's box.
void DrawDevelopmentNote(DeviceContext& dc, std::string_view note);

}  // namespace kelvaro
