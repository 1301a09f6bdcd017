#include "paint/device_context.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "base/ansi_text.h"

namespace kelvaro {
namespace {

constexpr int kSystemFontHeight = 16;
constexpr int kSixteenthsPerTurn = 360 * 16;
constexpr double kUpwards = -90.0;

// The direction of a radial in degrees counter-clockwise from 3 o'clock, on a
// device whose y axis points down.
double RadialAngle(QPointF radial) {
  return std::atan2(-radial.y(), radial.x()) * 180.0 / std::numbers::pi;
}

bool SameDirection(QPointF a, QPointF b) {
  const double cross = a.x() * b.y() - a.y() * b.x();
  const double dot = a.x() * b.x() + a.y() * b.y();
  return dot > 0 && std::abs(cross) <= 1e-9 * dot;
}

// The pixels a horizontal or vertical line covers on a screen: from its first
// point up to but not including its last, as thick as the pen.
QRect PixelRun(QPoint from, QPoint to, int penWidth) {
  const int thickness = std::max(penWidth, 1);
  const int across = (thickness - 1) / 2;
  if (from.y() == to.y()) {
    const int left = from.x() <= to.x() ? from.x() : to.x() + 1;
    const int right = from.x() <= to.x() ? to.x() : from.x() + 1;
    return QRect(left, from.y() - across, right - left, thickness);
  }
  const int top = from.y() <= to.y() ? from.y() : to.y() + 1;
  const int bottom = from.y() <= to.y() ? to.y() : from.y() + 1;
  return QRect(from.x() - across, top, thickness, bottom - top);
}

// A box of whole pixels as Qt strokes it with a one-pixel pen: the outline
// runs through the centres of the outermost pixels, so that it covers the
// left and top edge pixels and stops short of right and bottom.
QRectF StrokedBox(const QRect& box) {
  return QRectF(box.left() + 0.5, box.top() + 0.5, box.width() - 1, box.height() - 1);
}

}  // namespace

DeviceContext::DeviceContext(QPainter& painter)
    : painter_(painter), font_(MakeFont(400, kSystemFontHeight, false, false, "")) {
  painter_.save();
  base_ = painter_.worldTransform();
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

DeviceContext::~DeviceContext() { painter_.restore(); }

Font DeviceContext::SelectFont(const Font& font) { return std::exchange(font_, font); }
Pen DeviceContext::SelectPen(const Pen& pen) { return std::exchange(pen_, pen); }
Brush DeviceContext::SelectBrush(const Brush& brush) { return std::exchange(brush_, brush); }
QColor DeviceContext::SetTextColor(QColor color) { return std::exchange(textColor_, color); }
TextAlign DeviceContext::SetTextAlign(TextAlign align) { return std::exchange(textAlign_, align); }

BackgroundMode DeviceContext::SetBackgroundMode(BackgroundMode mode) {
  return std::exchange(backgroundMode_, mode);
}

QColor DeviceContext::SetBackgroundColor(QColor color) {
  return std::exchange(backgroundColor_, color);
}

Mapping DeviceContext::SetMapping(Mapping mapping) {
  mappingTransform_ = MappingTransform(mapping, *painter_.device());
  return std::exchange(mapping_, mapping);
}

void DeviceContext::TextOut(int x, int y, std::string_view ansiText, int maxWidth) {
  const QString text = FromAnsi(ansiText);
  const QFont font = QtFont(font_, font_.height * mappingTransform_.m22(), *painter_.device());
  const QFontMetricsF metrics(font, painter_.device());
  const double limit = maxWidth * mappingTransform_.m11();
  const double natural = metrics.horizontalAdvance(text);
  const double squeeze = maxWidth > 0 && natural > limit ? limit / natural : 1.0;
  const double width = natural * squeeze;
  const double left = textAlign_.horizontal == HorizontalAlign::Left     ? 0.0
                      : textAlign_.horizontal == HorizontalAlign::Center ? -width / 2
                                                                         : -width;
  const double baseline = textAlign_.vertical == VerticalAlign::Top        ? metrics.ascent()
                          : textAlign_.vertical == VerticalAlign::Baseline ? 0.0
                                                                           : -metrics.descent();

  // The text is laid out in its own frame: origin at the reference point,
  // x along the writing direction, y down the glyphs.
  painter_.translate(ToPixel(x, y));
  if (font_.upwards) painter_.rotate(kUpwards);
  if (backgroundMode_ == BackgroundMode::Opaque) {
    painter_.fillRect(QRectF(left, baseline - metrics.ascent(), width, metrics.height()),
                      backgroundColor_);
  }
  painter_.translate(left, 0);
  painter_.scale(squeeze, 1.0);
  painter_.setFont(font);
  painter_.setPen(textColor_);
  painter_.drawText(QPointF(0, baseline), text);
  painter_.setWorldTransform(base_);
}

void DeviceContext::MoveTo(int x, int y) { position_ = QPoint(x, y); }

void DeviceContext::LineTo(int x, int y) {
  const QPoint from = ToPixel(position_.x(), position_.y());
  const QPoint to = ToPixel(x, y);
  position_ = QPoint(x, y);
  if (mapping_ == Mapping::Pixels && (from.x() == to.x() || from.y() == to.y())) {
    painter_.fillRect(PixelRun(from, to, pen_.width), pen_.color);
  } else {
    painter_.setPen(QtPen());
    painter_.drawLine(from, to);
  }
}

void DeviceContext::Polyline(std::span<const QPoint> points) {
  QPolygon pixels;
  pixels.reserve(static_cast<qsizetype>(points.size()));
  for (const QPoint& point : points) pixels << ToPixel(point.x(), point.y());
  painter_.setPen(QtPen());
  painter_.drawPolyline(pixels);
}

void DeviceContext::Rectangle(int left, int top, int right, int bottom) {
  const QRect box = PixelBox(left, top, right, bottom);
  if (box.isEmpty()) return;
  painter_.setPen(QtPen());
  ApplyBrush(brush_);
  painter_.drawRect(StrokedBox(box));
}

void DeviceContext::FillRect(int left, int top, int right, int bottom, const Brush& brush) {
  const QRect box(ToPixel(left, top), ToPixel(right, bottom) - QPoint(1, 1));
  if (brush.style == BrushStyle::Solid && box.isValid()) painter_.fillRect(box, brush.color);
}

void DeviceContext::Pie(int left, int top, int right, int bottom, int x1, int y1, int x2,
                        int y2) {
  const QRect box = PixelBox(left, top, right, bottom);
  if (box.isEmpty()) return;
  const QPointF centre = (ToPainter(left, top) + ToPainter(right, bottom)) / 2;
  const QPointF start = QPointF(ToPixel(x1, y1)) - centre;
  const QPointF end = QPointF(ToPixel(x2, y2)) - centre;
  const double startAngle = RadialAngle(start);
  const double spanAngle = std::fmod(RadialAngle(end) - startAngle + 720.0, 360.0);
  // Only radials of one direction make the whole ellipse; a slice that is
  // merely very thin or very wide stays a slice.
  const int span = SameDirection(start, end)
                       ? kSixteenthsPerTurn
                       : std::clamp(static_cast<int>(std::lround(spanAngle * 16)), 1,
                                    kSixteenthsPerTurn - 1);
  painter_.setPen(QtPen());
  ApplyBrush(brush_);
  painter_.drawPie(StrokedBox(box), static_cast<int>(std::lround(startAngle * 16)), span);
}

QPointF DeviceContext::ToPainter(int x, int y) const {
  return mappingTransform_.map(QPointF(x, y));
}

QPoint DeviceContext::ToPixel(int x, int y) const { return ToPainter(x, y).toPoint(); }

QRect DeviceContext::PixelBox(int left, int top, int right, int bottom) const {
  const QPoint a = ToPixel(left, top);
  const QPoint b = ToPixel(right, bottom);
  return QRect(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(b.x() - a.x()),
               std::abs(b.y() - a.y()));
}

QPen DeviceContext::QtPen() const {
  // On paper the thinnest pen is a hairline, which PDF viewers and printers
  // show at one dot of whatever resolution they render at.
  if (pen_.width == 0 && mapping_ != Mapping::Pixels) return QPen(pen_.color, 0);
  const double width = std::max(1.0, pen_.width * mappingTransform_.m22());
  // A flat cap leaves out the last point of a thin line; wide lines end round.
  return QPen(pen_.color, width, Qt::SolidLine, width > 1.0 ? Qt::RoundCap : Qt::FlatCap,
              Qt::RoundJoin);
}

void DeviceContext::ApplyBrush(const Brush& brush) {
  painter_.setBrush(brush.style == BrushStyle::Solid ? QBrush(brush.color) : QBrush());
}

}  // namespace kelvaro
