#pragma once

class QRect;

namespace kelvaro {

class DeviceContext;
struct DayChartPage;

// The text a competition day without games shows instead of a page.
inline constexpr const char* kNoGamesText = "No games on this competition day";

// Draws one page of the competition-day chart as laid out, over the panel
// gray background of `area`: the score bars, the strike and spare pies and
// the pin bars, each comparing the earlier days (maroon) with this day
// (blue).
void DrawDayChartPage(DeviceContext& dc, const QRect& area, const DayChartPage& page);

// What a day without games shows: the background and kNoGamesText.
void DrawDayWithoutGames(DeviceContext& dc, const QRect& area);

}  // namespace kelvaro
