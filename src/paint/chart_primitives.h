#pragma once

#include <QColor>
#include <string_view>

#include "paint/device_context.h"

namespace kelvaro {

// The small set of drawing steps the windows and charts are written in, on
// the device context of the paint in progress. Each puts back whatever it
// selects.

// Writes the text with the font, colour and alignment selected.
void DrawTextAt(DeviceContext& dc, int x, int y, std::string_view ansiText);
// A line with the selected pen; the line leaves out its end point.
void DrawLine(DeviceContext& dc, int x1, int y1, int x2, int y2);
// The same with a solid one-pixel pen of the colour.
void DrawColorLine(DeviceContext& dc, int x1, int y1, int x2, int y2, QColor color);
// Fills the box in the colour; its right and bottom edges stay outside.
void FillBox(DeviceContext& dc, int left, int top, int right, int bottom, QColor color);
// A frame that looks pressed into the surface: gray along the left and top
// edges, white along the right and bottom ones.
void DrawSunkenFrame(DeviceContext& dc, int left, int top, int right, int bottom);

}  // namespace kelvaro
