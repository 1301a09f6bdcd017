/*
 * Paints a laid-out development chart, or a short note in its place, at fixed offsets from the
 * chart's left, top and bottom edges. The chart is built up from back to front: box, axes, texts,
 * then curves. The text helpers leave the font, colour and alignment they select in force for the
 * next helper, so their order matters, and the two public functions put the caller's settings back
 * at the end.
 */
#include "charts/qt/development_drawing.h"

#include <QPoint>
#include <vector>

#include "charts/development_chart.h"
#include "paint/chart_primitives.h"
#include "paint/colors.h"
#include "paint/device_context.h"

namespace kelvaro {
namespace {

using C = DevelopmentChart;
constexpr int kX0 = C::kLeft;
constexpr int kY0 = C::kTop;
constexpr int kXAxisY = C::kBottom;
constexpr TextAlign kLeftBaseline{HorizontalAlign::Left, VerticalAlign::Baseline};
constexpr TextAlign kRightBaseline{HorizontalAlign::Right, VerticalAlign::Baseline};

void DrawBox(DeviceContext& dc) {
  const Pen pen = dc.SelectPen(Pen{kBlack, 1});
  const Brush brush = dc.SelectBrush(MakeBrush(kWhite, BrushStyle::Solid));
  dc.Rectangle(kX0, kY0, kX0 + C::kWidth + 1, kXAxisY);
  FillBox(dc, kX0 + 1, kY0 + 1, kX0 + C::kWidth, kXAxisY, kLightGray);
  dc.SelectBrush(brush);
  dc.SelectPen(pen);
}

// One stroke runs down the y axis, along the x axis to its tip and back along the upper half of
// the arrowhead; the lower half is a separate line. The y axis gets its arrowhead in one stroke
// through its tip, 15 above the box. The pen is the caller's, as DrawBox has put it back.
void DrawAxes(DeviceContext& dc) {
  dc.MoveTo(kX0, kY0 - 15);
  dc.LineTo(kX0, kXAxisY);
  dc.LineTo(kX0 + 560, kXAxisY);
  dc.LineTo(kX0 + 550, kXAxisY - 3);
  DrawLine(dc, kX0 + 560, kXAxisY, kX0 + 550, kXAxisY + 3);
  dc.MoveTo(kX0 - 3, kY0 - 5);
  dc.LineTo(kX0, kY0 - 15);
  dc.LineTo(kX0 + 3, kY0 - 5);
}

// Best game green, worst game red, the date's average blue, the average up
// to the date black and twice as wide.
Pen CurvePen(DevelopmentCurve curve) {
  switch (curve) {
    case DevelopmentCurve::Maximum: return Pen{kGreen, 1};
    case DevelopmentCurve::Minimum: return Pen{kRed, 1};
    case DevelopmentCurve::Average: return Pen{kBlue, 1};
    case DevelopmentCurve::UpToDateAverage: break;
  }
  return Pen{kBlack, 2};
}

// With the title's font selected.
void DrawTitleAndLegend(DeviceContext& dc) {
  DrawTextAt(dc, kX0, kY0 - 50, kDevelopmentTitle);
  // Lighter than the title's 700. This font stays selected on return, and DrawYAxis writes its
  // texts in it.
  dc.SelectFont(MakeFont(400, 11, false, false, "BorlandTE"));
  for (const CurveLegend& entry : kDevelopmentLegend) {
    dc.SetTextColor(CurvePen(entry.curve).color);
    DrawTextAt(dc, kX0 + entry.x, kY0 - 25, entry.text);
  }
}

void DrawYAxis(DeviceContext& dc, const DevelopmentChart& chart) {
  dc.SetTextAlign(kRightBaseline);
  for (int k = 0; k < 4; ++k) {
    // The texts end 7 left of the axis, clear of the ticks, which reach 5. The baseline lies 5
    // below the tick to bring the figures about level with it: for k = 2 the tick is at kY0 + 100
    // and the text at kY0 + 105.
    DrawTextAt(dc, kX0 - 7, kY0 + 5 + 50 * k, chart.axisTexts[k]);
    DrawLine(dc, kX0 - 5, kY0 + 50 * k, kX0 + 5, kY0 + 50 * k);
  }
}

// Sets no alignment of its own: the labels use the one DrawYAxis left selected, so that call has
// to come first.
void DrawXAxis(DeviceContext& dc, const DevelopmentChart& chart) {
  dc.SelectFont(MakeVerticalFont(400, 11, false, false, "Times New Roman"));
  for (const DevelopmentChart::Point& point : chart.points) {
    DrawLine(dc, point.x, kXAxisY + 3, point.x, kXAxisY - 3);
    DrawTextAt(dc, point.x, kXAxisY + 5, point.label);
  }
}

void DrawCurve(DeviceContext& dc, const DevelopmentChart& chart, DevelopmentCurve curve) {
  std::vector<QPoint> line;
  line.reserve(chart.points.size());
  for (const DevelopmentChart::Point& point : chart.points) line.emplace_back(point.x, CurveY(point, curve));
  const Pen previous = dc.SelectPen(CurvePen(curve));
  dc.Polyline(line);
  dc.SelectPen(previous);
}

}  // namespace

void DrawDevelopmentChart(DeviceContext& dc, const DevelopmentChart& chart) {
  DrawBox(dc);
  DrawAxes(dc);
  // These three calls return the caller's font, colour and alignment. The helpers below overwrite
  // them without restoring, so the values kept here are the ones to put back.
  const Font font = dc.SelectFont(MakeFont(700, 11, false, false, "BorlandTE"));
  const QColor color = dc.SetTextColor(kBlack);
  const TextAlign align = dc.SetTextAlign(kLeftBaseline);
  DrawTitleAndLegend(dc);
  DrawYAxis(dc, chart);
  DrawXAxis(dc, chart);
  // Where curves cross, the one later in kCurveOrder covers the earlier.
  for (DevelopmentCurve curve : kCurveOrder) DrawCurve(dc, chart, curve);

  dc.SetTextAlign(align);
  dc.SetTextColor(color);
  dc.SelectFont(font);
}

void DrawDevelopmentNote(DeviceContext& dc, std::string_view note) {
  const Font font = dc.SelectFont(MakeFont(400, 16, false, false, "BorlandTE"));
  const QColor color = dc.SetTextColor(kBlack);
  const TextAlign align = dc.SetTextAlign({HorizontalAlign::Center, VerticalAlign::Baseline});
  // Centring by alignment is horizontal only; vertically it is the text's baseline that lies at
  // half the box's height.
  DrawTextAt(dc, kX0 + C::kWidth / 2, kY0 + C::kHeight / 2, note);
  dc.SetTextAlign(align);
  dc.SetTextColor(color);
  dc.SelectFont(font);
}

}  // namespace kelvaro
