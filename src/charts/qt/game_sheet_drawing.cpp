#include "charts/qt/game_sheet_drawing.h"

#include "paint/chart_primitives.h"
#include "paint/colors.h"
#include "paint/device_context.h"
#include "records/conventions.h"
#include "records/player_table.h"
#include "records/scoring.h"
#include "stats/day_games.h"

namespace kelvaro {
namespace {

constexpr TextAlign kCentredOnBaseline{HorizontalAlign::Center, VerticalAlign::Baseline};
constexpr TextAlign kLeftOnBaseline{HorizontalAlign::Left, VerticalAlign::Baseline};
// A frame is 40 pixels wide; the first starts 100 pixels in, after the
// position and the name.
constexpr int kFrameWidth = 40;
constexpr int kFramesLeft = 100;
constexpr int kStatisticsFiguresLeft = 150;
constexpr int kStatisticsHeadingStep = 25;
constexpr int kStatisticsLinesStep = 50;
constexpr int kStatisticsLineStep = 17;
// Long names are squeezed into the navy box of a sheet, and in the
// statistics so that they end before the figures.
constexpr int kNameBoxWidth = 76;
constexpr int kNameGap = 8;

Font HeaderFont() { return MakeFont(400, 11, false, false, "Times New Roman"); }
Font SheetFont(int weight) { return MakeFont(weight, 20, false, false, "BorlandTE"); }

int FrameLeft(int x, int k) { return x + kFramesLeft + kFrameWidth * k; }

// The header over the first sheet of a round: the frame numbers, "Name",
// "Score" and the round's ordinal in white on navy.
void DrawRoundHeader(DeviceContext& dc, int x, int y, int roundOrdinal) {
  DrawLine(dc, x, y, x + 540, y);
  const auto tick = [&](int at) { DrawLine(dc, at, y, at, y + kRoundHeaderHeight); };
  tick(x);
  tick(x + 20);
  for (int k = 0; k <= 11; ++k) tick(FrameLeft(x, k));
  FillBox(dc, x + 1, y + 1, x + 20, y + 11, kNavy);

  dc.SelectFont(HeaderFont());
  dc.SetTextColor(kBlack);
  for (int k = 0; k < 10; ++k) DrawTextAt(dc, x + 120 + kFrameWidth * k, y + 10, TwoDigits(k + 1));
  DrawTextAt(dc, x + 60, y + 10, "Name");
  DrawTextAt(dc, x + 520, y + 10, "Score");
  dc.SetTextColor(kWhite);
  DrawTextAt(dc, x + 10, y + 10, TwoDigits(roundOrdinal));
}

// The ruled form of one sheet: yellow ball cells, frame boxes and the navy
// name box.
void DrawSheetForm(DeviceContext& dc, int x, int y) {
  dc.Rectangle(x, y, x + 541, y + 30);
  DrawLine(dc, x + 20, y, x + 20, y + 30);
  for (int k = 0; k < 10; ++k) FillBox(dc, FrameLeft(x, k) + 11, y + 1, FrameLeft(x, k) + 40, y + 14, kYellow);
  FillBox(dc, x + 501, y + 1, x + 515, y + 14, kYellow);
  for (int k = 0; k <= 10; ++k) DrawLine(dc, FrameLeft(x, k), y, FrameLeft(x, k), y + 30);
  for (int k = 0; k < 10; ++k) {
    const int left = FrameLeft(x, k);
    DrawLine(dc, left + 10, y + 14, left + 40, y + 14);
    DrawLine(dc, left + 10, y, left + 10, y + 14);
    DrawLine(dc, left + 25, y, left + 25, y + 14);
  }
  DrawLine(dc, x + 500, y + 14, x + 515, y + 14);
  DrawLine(dc, x + 515, y, x + 515, y + 14);
  FillBox(dc, x + 21, y + 1, x + 100, y + 29, kNavy);
}

// One game on its form: the position in its round, the player's names,
// the balls, the running totals and, in bold, the total.
void DrawGameSheet(DeviceContext& dc, int x, int y, int position, GameRecord& game, const PlayerTable& players) {
  DrawSheetForm(dc, x, y);
  dc.SelectFont(SheetFont(400));
  dc.SetTextColor(kBlack);
  DrawTextAt(dc, x + 11, y + 20, GroupedNumber(position));
  dc.SetTextColor(kWhite);
  dc.TextOut(x + 60, y + 13, players.PlayerFirstname(game.PlayerNumber()), kNameBoxWidth);
  dc.TextOut(x + 60, y + 26, players.PlayerName(game.PlayerNumber()), kNameBoxWidth);
  dc.SetTextColor(kNavy);
  for (int frame = 1; frame <= 10; ++frame) {
    const int left = x + kFrameWidth * frame;
    DrawTextAt(dc, left + 77, y + 12, game.CellText(frame, 0));
    DrawTextAt(dc, left + 93, y + 12, game.CellText(frame, 1));
    DrawTextAt(dc, left + 80, y + 28, RunningTotal(game, frame));
  }
  DrawTextAt(dc, x + 509, y + 11, game.CellText(11, 0));
  dc.SelectFont(SheetFont(700));
  DrawTextAt(dc, x + 520, y + 28, RunningTotal(game, 10));
}

// "And here some statistics...": one line per player, by average.
void DrawDayStatistics(DeviceContext& dc, int x, int y, const DaySummaryList& summaries, const PlayerTable& players) {
  dc.SetTextColor(kBlack);
  dc.SetTextAlign(kLeftOnBaseline);
  dc.SelectFont(SheetFont(400));
  DrawTextAt(dc, x, y, kDayStatisticsTitle);
  dc.SelectFont(SheetFont(700));
  DrawTextAt(dc, x, y + kStatisticsHeadingStep, kDayStatisticsNameHeading);
  DrawTextAt(dc, x + kStatisticsFiguresLeft, y + kStatisticsHeadingStep, kDayStatisticsHeading);
  y += kStatisticsLinesStep;
  dc.SelectFont(SheetFont(400));
  for (const DayPlayerSummary& summary : summaries) {
    dc.TextOut(x, y, players.PlayerDisplayName(summary.playerNumber), kStatisticsFiguresLeft - kNameGap);
    DrawTextAt(dc, x + kStatisticsFiguresLeft, y, DaySummaryLine(summary));
    y += kStatisticsLineStep;
  }
}

}  // namespace

void DrawDayGames(DeviceContext& dc, DayGames& day, const QRect& area, const PlayerTable& players) {
  if (day.games.Empty()) return;
  const Font font = dc.SelectFont(SheetFont(400));
  const Pen pen = dc.SelectPen(Pen{kBlack, 0});
  const Brush brush = dc.SelectBrush(MakeBrush(kWhite, BrushStyle::Solid));
  const QColor color = dc.SetTextColor(kBlack);
  const TextAlign align = dc.SetTextAlign(kCentredOnBaseline);
  const BackgroundMode mode = dc.SetBackgroundMode(BackgroundMode::Transparent);

  const SheetLayout layout = PlaceSheets(day.games, kSheetsTop);
  for (std::size_t i = 0; i < layout.sheets.size(); ++i) {
    const SheetPlacement& sheet = layout.sheets[i];
    // The area is in drawing coordinates, so the scroll position is in it
    // already: position 0 of the test is the area's own top.
    if (!SheetIsVisible(sheet.y, 0, area.top(), area.top() + area.height())) continue;
    int y = sheet.y;
    if (sheet.HasRoundHeader()) {
      DrawRoundHeader(dc, kSheetsLeft, y, sheet.roundOrdinal);
      y += kRoundHeaderHeight;
    }
    DrawGameSheet(dc, kSheetsLeft, y, sheet.position, day.games[i], players);
  }
  DrawDayStatistics(dc, kSheetsLeft, layout.endY + kStatisticsGap, day.summaries, players);

  dc.SetBackgroundMode(mode);
  dc.SetTextAlign(align);
  dc.SetTextColor(color);
  dc.SelectBrush(brush);
  dc.SelectPen(pen);
  dc.SelectFont(font);
}

// The last line of the statistics ends a line step below its base line.
int DayGamesHeight(const DayGames& day) {
  if (day.games.Empty()) return 0;
  const int statisticsTop = PlaceSheets(day.games, kSheetsTop).endY + kStatisticsGap;
  return statisticsTop + kStatisticsLinesStep + kStatisticsLineStep * static_cast<int>(day.summaries.Count());
}

}  // namespace kelvaro
