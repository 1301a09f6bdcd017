#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <cstdlib>
#include <functional>

#include "paint/device_context.h"

namespace kelvaro::testing {

// Whether any pixel of the region has exactly this colour.
inline bool HasColor(const QImage& image, const QRect& region, QColor color) {
  const QRect inside = region.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if (image.pixelColor(x, y) == color) return true;
    }
  }
  return false;
}

// Whether every pixel of the region has this colour.
inline bool AllColor(const QImage& image, const QRect& region, QColor color) {
  const QRect inside = region.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if (image.pixelColor(x, y) != color) return false;
    }
  }
  return !inside.isEmpty();
}

// Whether the region holds text or lines of this colour over the
// background, also where smoothing blends the two: some pixel other than
// the background lies on the way from the background to the colour.
inline bool HasInk(const QImage& image, const QRect& region, QColor color, QColor background) {
  const QRect inside = region.intersected(image.rect());
  const int channels[3][2] = {{color.red(), background.red()}, {color.green(), background.green()},
                              {color.blue(), background.blue()}};
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (pixel == background) continue;
      const int values[3] = {pixel.red(), pixel.green(), pixel.blue()};
      // The share of the colour in the pixel, from the channel that moves most.
      int widest = 0;
      for (int c = 1; c < 3; ++c) {
        if (std::abs(channels[c][0] - channels[c][1]) > std::abs(channels[widest][0] - channels[widest][1])) widest = c;
      }
      const double share = double(values[widest] - channels[widest][1]) / (channels[widest][0] - channels[widest][1]);
      if (share <= 0.25 || share > 1.0) continue;
      bool onTheWay = true;
      for (int c = 0; c < 3; ++c) {
        const double expected = channels[c][1] + share * (channels[c][0] - channels[c][1]);
        onTheWay = onTheWay && std::abs(values[c] - expected) <= 24;
      }
      if (onTheWay) return true;
    }
  }
  return false;
}

// A reference picture: what `draw` paints through a fresh device context on
// an image of this size and background.
inline QImage Drawn(QSize size, QColor background, const std::function<void(DeviceContext&)>& draw) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(background);
  QPainter painter(&image);
  DeviceContext dc(painter);
  draw(dc);
  return image;
}

inline bool SameInRegion(const QImage& a, const QImage& b, const QRect& region) {
  for (int y = region.top(); y <= region.bottom(); ++y) {
    for (int x = region.left(); x <= region.right(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
    }
  }
  return true;
}

}  // namespace kelvaro::testing
