/*
 * Thin drawing helpers over DeviceContext; those that change the pen select the previous one again
 * before returning.
 */
#include "paint/chart_primitives.h"

#include "paint/colors.h"

namespace kelvaro {

void DrawTextAt(DeviceContext& dc, int x, int y, std::string_view ansiText) {
  dc.TextOut(x, y, ansiText);
}

void DrawLine(DeviceContext& dc, int x1, int y1, int x2, int y2) {
  dc.MoveTo(x1, y1);
  dc.LineTo(x2, y2);
}

void DrawColorLine(DeviceContext& dc, int x1, int y1, int x2, int y2, QColor color) {
  const Pen previous = dc.SelectPen(Pen{color, 1});
  DrawLine(dc, x1, y1, x2, y2);
  dc.SelectPen(previous);
}

void FillBox(DeviceContext& dc, int left, int top, int right, int bottom, QColor color) {
  dc.FillRect(left, top, right, bottom, MakeBrush(color, BrushStyle::Solid));
}

void DrawSunkenFrame(DeviceContext& dc, int left, int top, int right, int bottom) {
  const Pen previous = dc.SelectPen(Pen{kGray, 1});
  dc.MoveTo(left, bottom);
  dc.LineTo(left, top);
  dc.LineTo(right, top);
  // The white lines go on from (right, top), the point the gray line left out. In pixel mapping
  // each corner is thus drawn once: top right is white, bottom left gray.
  dc.SelectPen(Pen{kWhite, 1});
  dc.LineTo(right, bottom);
  dc.LineTo(left, bottom);
  dc.SelectPen(previous);
}

}  // namespace kelvaro
