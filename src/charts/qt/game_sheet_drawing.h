#pragma once

#include <QRect>

namespace kelvaro {

class DeviceContext;
class PlayerTable;
struct DayGames;

// The left edge of everything the games window draws, and the top of its
// first sheet.
inline constexpr int kSheetsLeft = 20;
inline constexpr int kSheetsTop = 15;
// The gap between the last sheet's bottom line and the day statistics.
inline constexpr int kStatisticsGap = 30;

// Draws the games of a competition day as score sheets, one under the
// other and grouped by round, each round under a header, and below them the
// day's statistics per player. Nothing is drawn for a day without games.
// `area` is the part to paint in drawing coordinates (the scroll offset
// already applied); sheets further than one scroll unit from it are passed
// over, the statistics are always drawn. The games cache their running
// totals as they are drawn. The device context's state is put back.
void DrawDayGames(DeviceContext& dc, DayGames& day, const QRect& area, const PlayerTable& players);

// The height of everything DrawDayGames draws: the sheets and under them
// the statistics, their heading and one line per player; 0 without games.
int DayGamesHeight(const DayGames& day);

}  // namespace kelvaro
