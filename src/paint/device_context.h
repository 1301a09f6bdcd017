#pragma once

#include <QColor>
#include <QPoint>
#include <QTransform>
#include <span>
#include <string_view>

#include "paint/drawing_tools.h"
#include "paint/font.h"
#include "paint/mapping.h"
#include "paint/text_align.h"

class QPainter;
class QPen;

namespace kelvaro {

enum class BackgroundMode { Transparent, Opaque };

// The device context the windows, charts and printed pages draw through: a
// QPainter on any device (widget, image, PDF writer, printer) with the state
// the drawings are written against.
//
// State model. The context holds one selected font, pen and brush, a text
// colour, a text alignment, a background mode with its colour, a mapping and
// a current position. Every setter returns what was set before, so that a
// drawing can put it back when it is done:
//
//   const Font previous = dc.SelectFont(MakeFont(700, 20, false, false, "BorlandTE"));
//   dc.TextOut(x, y, text);
//   dc.SelectFont(previous);
//
// The objects are plain values; there is nothing to delete. A new context
// starts as a fresh screen context does: the system font of cell height 16,
// a black pen of the thinnest width, a white solid brush, black text aligned
// left/top, an opaque white text background and the pixel mapping.
//
// Coordinates are whole logical units of the mapping. Rectangles, fills,
// ellipses and pies cover their left and top edges but not their right and
// bottom ones; lines cover their first point but not their last. Text is
// antialiased, lines and areas are not, so that they stay crisp and their
// colours exact: on a screen a horizontal or vertical line is a run of whole
// pixels (device-independent ones, so it stays sharp at any scale), on paper
// every line is a stroke. The painter's own transform when the context is made (a
// scroll offset, for instance) stays underneath every mapping, and the
// painter's state is given back when the context goes away.
class DeviceContext {
 public:
  explicit DeviceContext(QPainter& painter);
  ~DeviceContext();
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  Font SelectFont(const Font& font);
  Pen SelectPen(const Pen& pen);
  Brush SelectBrush(const Brush& brush);
  QColor SetTextColor(QColor color);
  TextAlign SetTextAlign(TextAlign align);
  BackgroundMode SetBackgroundMode(BackgroundMode mode);
  // The colour an opaque background fills a text's cell with.
  QColor SetBackgroundColor(QColor color);
  Mapping SetMapping(Mapping mapping);

  // Writes Windows-1252 text with the selected font, colour and alignment.
  // With an opaque background the text's cell (its advance width by its cell
  // height) is filled with the background colour first. With a maxWidth a
  // wider text is squeezed sideways into that many logical units, so that a
  // long name stays inside its box.
  void TextOut(int x, int y, std::string_view ansiText, int maxWidth = 0);

  void MoveTo(int x, int y);
  // A line with the selected pen from the current position; the end point
  // becomes the current position.
  void LineTo(int x, int y);
  void Polyline(std::span<const QPoint> points);
  // Outlined with the pen, filled with the brush.
  void Rectangle(int left, int top, int right, int bottom);
  void FillRect(int left, int top, int right, int bottom, const Brush& brush);
  // The slice of the ellipse in the box from the radial through (x1, y1)
  // counter-clockwise to the radial through (x2, y2), outlined with the pen
  // and filled with the brush. Radials of the same direction give the whole
  // ellipse.
  void Pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);

 private:
  QPointF ToPainter(int x, int y) const;
  QPoint ToPixel(int x, int y) const;
  // The box between two corners given in either order, in painter pixels,
  // its right and bottom edges outside it.
  QRect PixelBox(int left, int top, int right, int bottom) const;
  QPen QtPen() const;
  void ApplyBrush(const Brush& brush);

  QPainter& painter_;
  QTransform base_;
  QTransform mappingTransform_;
  Mapping mapping_ = Mapping::Pixels;
  Font font_;
  Pen pen_;
  Brush brush_;
  QColor textColor_{0, 0, 0};
  TextAlign textAlign_;
  BackgroundMode backgroundMode_ = BackgroundMode::Opaque;
  QColor backgroundColor_{255, 255, 255};
  QPoint position_;
};

}  // namespace kelvaro
