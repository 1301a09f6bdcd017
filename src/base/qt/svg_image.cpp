/*
 * Renders SVG resources into pixmaps, collects such pixmaps into icons of several sizes, and looks
 * up which resource belongs to a child window class.
 */
#include "base/qt/svg_image.h"

#include <QPainter>
#include <QSvgRenderer>
#include <array>
#include <utility>

namespace kelvaro {

QPixmap SvgPixmap(const QString& resource, QSize size, qreal devicePixelRatio) {
  // The pixmap counts device pixels: 32 by 32 at a ratio of 2 makes 64 by 64. The ratio is set on
  // it only after painting, so that the picture is drawn over those raw pixels.
  QPixmap pixmap(size * devicePixelRatio);
  // A new pixmap has undefined contents, so it is cleared before the picture is painted over it.
  pixmap.fill(Qt::transparent);
  QSvgRenderer renderer(resource);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  painter.end();
  pixmap.setDevicePixelRatio(devicePixelRatio);
  return pixmap;
}

const char* WindowClassIcon(const QString& className) {
  static const std::array<std::pair<const char*, const char*>, 4> icons{{
      {"CompDayWindow", kCompDayWindowIcon},
      {"DevelopWindow", kDevelopWindowIcon},
      {"CompareWindow", kCompareWindowIcon},
      {"SCompDayWindow", kSCompDayWindowIcon},
  }};
  for (const auto& [name, icon] : icons) {
    if (className == QLatin1String(name)) return icon;
  }
  return nullptr;
}

QIcon SvgIcon(const QString& resource) {
  QIcon icon;
  for (int side : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(SvgPixmap(resource, QSize(side, side)));
  return icon;
}

}  // namespace kelvaro
