#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <algorithm>

namespace kelvaro::testing {

// A white image to paint on, at 96 dpi unless told otherwise.
inline QImage Canvas(int width, int height, QColor fill = Qt::white) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(fill);
  return image;
}

// A page in shades of gray, which keeps printer resolutions small in memory.
inline QImage PrintCanvas(int width, int height, int dotsPerMeter) {
  QImage image(width, height, QImage::Format_Grayscale8);
  image.fill(Qt::white);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  return image;
}

// The bounding box of the pixels whose colour differs from the background;
// a null rectangle when there are none.
inline QRect InkBox(const QImage& image, QColor background = Qt::white) {
  const QRgb paper = background.rgb();
  int left = image.width(), top = image.height(), right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == paper) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

inline int CountPixels(const QImage& image, QColor color) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == color;
  }
  return count;
}

// The chart face is mapped to DejaVu Sans when its font file is absent, as
// the program does at start.
inline void SubstituteChartFace() { QFont::insertSubstitution("BorlandTE", "DejaVu Sans"); }

}  // namespace kelvaro::testing
