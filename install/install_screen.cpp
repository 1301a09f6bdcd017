#include "install_screen.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace kelvaro {

namespace {

constexpr int kTitleCellHeight = 50;
constexpr int kBandHeight = 2;
constexpr QPoint kShadowAt{12, 12};
constexpr QPoint kTextAt{10, 10};

// Blue of the band at `index`: 255 at the top, one step darker per band,
// wrapping round to 255 after 256 bands.
QColor BandColour(int index) { return QColor(0, 0, (255 - index) & 0xFF); }

void DrawTitle(QPainter& painter, QPoint topLeft, const QColor& colour) {
  painter.setPen(colour);
  // The point is the top-left corner of the text cell, not the base line.
  painter.drawText(QRect(topLeft, QSize(1, 1)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                   QString::fromLatin1(kInstallTitle));
}

}  // namespace

QFont InstallTitleFont() {
  QFont font(QStringLiteral("Times New Roman"));
  font.setBold(true);
  font.setItalic(true);
  font.setUnderline(false);
  font.setFixedPitch(false);
  // Qt sizes a font by its em; the cell is taller by the face's leading.
  font.setPixelSize(kTitleCellHeight);
  const qreal cell = QFontMetricsF(font).height();
  if (cell > 0) {
    font.setPixelSize(static_cast<int>(std::lround(kTitleCellHeight * kTitleCellHeight / cell)));
  }
  return font;
}

void PaintInstallScreen(QPainter& painter, const QRect& area) {
  painter.save();
  painter.setClipRect(area, Qt::IntersectClip);
  for (int i = 0; kBandHeight * i < area.height(); ++i) {
    painter.fillRect(QRect(area.left(), area.top() + kBandHeight * i, area.width(), kBandHeight), BandColour(i));
  }
  painter.setFont(InstallTitleFont());
  painter.setBackgroundMode(Qt::TransparentMode);
  DrawTitle(painter, area.topLeft() + kShadowAt, Qt::black);
  DrawTitle(painter, area.topLeft() + kTextAt, Qt::white);
  painter.restore();
}

}  // namespace kelvaro
