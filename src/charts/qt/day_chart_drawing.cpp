/*
 * Paints a laid-out page of the competition-day chart, whose bar lengths, slice ends and figures
 * come ready in the page. PageStyle sets the drawing state and restores it at the end, so the
 * helpers in between may change font, brush, alignment and colour without putting them back. Some
 * of them rely on what was set before, so the order in DrawDayChartPage matters: frames, score
 * bars, pies, then the pin bars with their vertical font.
 */
#include "charts/qt/day_chart_drawing.h"

#include <QRect>

#include "charts/day_chart.h"
#include "paint/chart_primitives.h"
#include "paint/colors.h"
#include "paint/device_context.h"

namespace kelvaro {
namespace {

constexpr TextAlign kLeftTop{HorizontalAlign::Left, VerticalAlign::Top};
constexpr TextAlign kLeftBaseline{HorizontalAlign::Left, VerticalAlign::Baseline};
constexpr TextAlign kCentreBaseline{HorizontalAlign::Center, VerticalAlign::Baseline};
constexpr TextAlign kLeftBottom{HorizontalAlign::Left, VerticalAlign::Bottom};

void Write(DeviceContext& dc, int x, int y, QColor color, std::string_view text) {
  dc.SetTextColor(color);
  DrawTextAt(dc, x, y, text);
}

// What every page starts with (BorlandTE, left/top, black text on panel
// gray), put back as it was when the page is done.
class PageStyle {
 public:
  explicit PageStyle(DeviceContext& dc)
      : dc_(dc),
        font_(dc.SelectFont(MakeFont(400, 16, false, false, "BorlandTE"))),
        brush_(dc.SelectBrush(MakeBrush(kPanelGray, BrushStyle::Solid))),
        align_(dc.SetTextAlign(kLeftTop)),
        color_(dc.SetTextColor(kBlack)),
        background_(dc.SetBackgroundColor(kPanelGray)) {}
  ~PageStyle() {
    dc_.SetBackgroundColor(background_);
    dc_.SetTextColor(color_);
    dc_.SetTextAlign(align_);
    dc_.SelectBrush(brush_);
    dc_.SelectFont(font_);
  }
  PageStyle(const PageStyle&) = delete;
  PageStyle& operator=(const PageStyle&) = delete;

 private:
  DeviceContext& dc_;
  Font font_;
  Brush brush_;
  TextAlign align_;
  QColor color_;
  QColor background_;
};

void DrawBackground(DeviceContext& dc, const QRect& area) {
  // PageStyle does not keep the pen, so this function puts it back itself.
  const Pen pen = dc.SelectPen(Pen{kPanelGray, 1});
  const Brush brush = dc.SelectBrush(MakeBrush(kPanelGray, BrushStyle::Solid));
  dc.Rectangle(area.left(), area.top(), area.right() + 1, area.bottom() + 1);
  dc.SelectBrush(brush);
  DrawLine(dc, 0, 0, 640, 0);
  DrawLine(dc, 0, 0, 0, 480);
  dc.SelectPen(pen);
}

void DrawFramesAndHeadings(DeviceContext& dc, const DayChartPage& page) {
  DrawSunkenFrame(dc, 10, 70, 430, 230);
  DrawSunkenFrame(dc, 10, 270, 430, 420);
  DrawSunkenFrame(dc, 450, 70, 610, 420);
  dc.SetTextAlign(kLeftBaseline);
  Write(dc, 10, 265, kBlue, "Strikes");
  Write(dc, 74, 265, kBlack, "and");
  Write(dc, 106, 265, kGreen, "Spares");
  Write(dc, 10, 65, kBlack, "Scores - (Red : so far      Blue : this day)");
  Write(dc, 450, 65, kBlack, "1. Shot & Frame Pins");
  // Stays in force for DrawScoreBars, which sets no alignment of its own.
  dc.SetTextAlign(kLeftTop);
  Write(dc, 10, 10, kBlack, page.pageText);
  Write(dc, 150, 10, kNavy, page.titleText);
  Write(dc, 20, 100, kBlack, "Max");
  Write(dc, 20, 150, kBlack, "Avg");
  Write(dc, 20, 200, kBlack, "Min");
}

// Two bars of 20 pixels, one under the other, each with its figure 20 pixels past its end. With y
// 100 and a priorLength of 150 the earlier days fill 100 to 120 and their text starts at x + 170;
// this day's bar follows from 120 to 140.
void DrawScoreBars(DeviceContext& dc, const ScoreBars& bars) {
  constexpr int x = kScoreBarsX;
  const int y = bars.y;
  if (!bars.priorMissing) {
    FillBox(dc, x, y, x + bars.priorLength, y + 20, kMaroon);
    Write(dc, x + bars.priorLength + 20, y + 5, kMaroon, bars.priorText);
  } else {
    Write(dc, x + 20, y + 5, kMaroon, bars.priorText);
  }
  if (bars.priorBaseLine) DrawColorLine(dc, x, y, x, y + 20, kMaroon);
  FillBox(dc, x, y + 20, x + bars.dayLength, y + 40, kBlue);
  Write(dc, x + bars.dayLength + 20, y + 25, kBlue, bars.dayText);
}

// One rate on a gray circle of radius r: its slice counter-clockwise from
// 12 o'clock to `end`. Equal radials give the whole circle.
void DrawRateSlice(DeviceContext& dc, PixelPoint centre, int r, SliceCover cover, PixelPoint end, QColor color) {
  const int cx = centre.x, cy = centre.y;
  // The full circle comes first, in the rate's colour for Whole and otherwise gray, and a part is
  // then laid over it. The cover decides, not the end point, because a slice ending on its own
  // start would fill the circle. With centre 100,100 and radius 40, an end at 60,100 is a quarter,
  // from 12 to 9 o'clock.
  dc.SelectBrush(MakeBrush(cover == SliceCover::Whole ? color : kGray, BrushStyle::Solid));
  dc.Pie(cx - r, cy - r, cx + r, cy + r, cx, cy - r, cx, cy - r);
  if (cover != SliceCover::Part) return;
  dc.SelectBrush(MakeBrush(color, BrushStyle::Solid));
  dc.Pie(cx - r, cy - r, cx + r, cy + r, cx, cy - r, end.x, end.y);
}

// The strikes on the outer ring, the spares on the inner disc that covers
// the ring's middle; the rates above and below.
void DrawRatePie(DeviceContext& dc, const RatePie& pie) {
  dc.SetTextAlign(kCentreBaseline);
  // The ring has to come first; drawn second, its full circle would hide the spares.
  DrawRateSlice(dc, pie.centre, kPieRadius, pie.strikeCover, pie.strikeEnd, kBlue);
  DrawRateSlice(dc, pie.centre, kSparePieRadius, pie.spareCover, pie.spareEnd, kBrightGreen);
  Write(dc, pie.strikeTextAt.x, pie.strikeTextAt.y, kBlue, pie.strikeText);
  Write(dc, pie.spareTextAt.x, pie.spareTextAt.y, kGreen, pie.spareText);
}

// Heights count upward from kPinBarsBottom: a dayHeight of 120 puts the bar's top at y - 120 and
// its text at y - 125, on the bar's right edge. The caller selects the font and alignment.
void DrawPinBars(DeviceContext& dc, const PinBars& bars) {
  const int x = bars.x, y = kPinBarsBottom;
  Write(dc, x + 20, y - bars.priorHeight - 5, kMaroon, bars.priorText);
  FillBox(dc, x, y - bars.priorHeight, x + 20, y, kMaroon);
  FillBox(dc, x + 20, y - bars.dayHeight, x + 40, y, kBlue);
  Write(dc, x + 40, y - bars.dayHeight - 5, kNavy, bars.dayText);
}

}  // namespace

void DrawDayChartPage(DeviceContext& dc, const QRect& area, const DayChartPage& page) {
  // Needs a name: a temporary would restore the old state at once.
  const PageStyle style(dc);
  DrawBackground(dc, area);
  DrawFramesAndHeadings(dc, page);
  for (const ScoreBars& bars : page.scores) DrawScoreBars(dc, bars);
  if (page.priorPie) DrawRatePie(dc, *page.priorPie);
  if (page.dayPie) DrawRatePie(dc, *page.dayPie);
  dc.SetTextAlign(kLeftTop);
  Write(dc, 470, 395, kBlack, "1.st");
  Write(dc, 540, 395, kBlack, "Frame");
  // The font this replaces is not kept here, as PageStyle already holds the one to restore.
  dc.SelectFont(MakeVerticalFont(400, 17, false, false, "Courier New"));
  dc.SetTextAlign(kLeftBottom);
  DrawPinBars(dc, page.firstShotPins);
  DrawPinBars(dc, page.framePins);
}

void DrawDayWithoutGames(DeviceContext& dc, const QRect& area) {
  const PageStyle style(dc);
  DrawBackground(dc, area);
  DrawTextAt(dc, 10, 10, kNoGamesText);
}

}  // namespace kelvaro
