#pragma once

#include <QColor>

namespace kelvaro {

// A solid pen. Its width is in logical units of the mapping in use; width 0
// is the thinnest line the device draws (one pixel on a screen, one printer
// dot on paper), like width 1 on a screen.
struct Pen {
  QColor color{0, 0, 0};
  int width = 0;

  bool operator==(const Pen&) const = default;
};

enum class BrushStyle { Solid, Hollow };

// What fills the inside of rectangles and pies; a hollow brush leaves the
// inside as it was.
struct Brush {
  QColor color{255, 255, 255};
  BrushStyle style = BrushStyle::Solid;

  bool operator==(const Brush&) const = default;
};

inline Brush MakeBrush(QColor color, BrushStyle style) { return Brush{color, style}; }

}  // namespace kelvaro
