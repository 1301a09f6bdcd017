/*
 * Gives the drawing windows their common behaviour: a scroll bar counted in units, painting, image
 * export and an accessible description, while the derived class supplies DrawingSize and Draw.
 * Screen and images both go through Paint, which gets the scroll position times unit_ as a pixel
 * offset and hands Draw a rectangle in drawing coordinates. A derived class sets up its scroller
 * from its own constructor, since the pure virtual DrawingSize cannot be called from this one.
 */
#include "charts/qt/chart_window.h"

#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QWheelEvent>

#include "base/ansi_text.h"
#include "base/qt/services.h"
#include "base/qt/svg_image.h"
#include "charts/qt/image_file.h"
#include "paint/device_context.h"

namespace kelvaro {
namespace {

// Screen readers learn that a drawing window is a chart, not a blank pane.
QAccessibleInterface* ChartAccessible(const QString& /*className*/, QObject* object) {
  // Objects of other classes get null, which lets Qt go on to the other installed factories.
  auto* window = qobject_cast<ChartWindow*>(object);
  return window != nullptr ? new QAccessibleWidget(window, QAccessible::Chart) : nullptr;
}

}  // namespace

ChartWindow::ChartWindow(const QString& className, const QString& caption, Services& services, QWidget* parent)
    : QWidget(parent), services_(services), className_(className) {
  // The factory is installed once, by the first drawing window.
  [[maybe_unused]] static const bool accessible = (QAccessible::installFactory(ChartAccessible), true);
  setObjectName(className);
  setWindowTitle(caption);
  if (const char* icon = WindowClassIcon(className)) setWindowIcon(SvgIcon(icon));
  // Closing deletes the window, so a pointer to it must not be used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
}

void ChartWindow::Describe(const QString& name, const std::string& description) {
  setAccessibleName(name);
  setAccessibleDescription(FromAnsi(description));
}

void ChartWindow::SetScroller(int unit, int range) {
  unit_ = unit;
  if (scrollBar_ == nullptr) {
    scrollBar_ = new QScrollBar(Qt::Vertical, this);
    scrollBar_->setFocusPolicy(Qt::NoFocus);
    connect(scrollBar_, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
  }
  scrollBar_->setPageStep(5);
  // Called directly because a new bar has no place until the next resize; the handler does not
  // read its event, so null will do.
  resizeEvent(nullptr);
  SetRange(range);
  update();
}

void ChartWindow::SetScrollerOverDrawing(int unit) {
  overDrawing_ = true;
  SetScroller(unit, 0);
  // SetScroller has just forced the range to 0, so the real one is worked out again.
  UpdateScroller();
}

void ChartWindow::UpdateScroller() {
  // Lets a derived class call this before it has a scroller, and leaves a range given to
  // SetScroller alone.
  if (!overDrawing_ || scrollBar_ == nullptr) return;
  // Rounds up so that the last unit reaches the bottom: a drawing 1000 high in an area of 450
  // hides 550, and with 90-pixel units (550 + 89) / 90 gives 7 steps, or 630 pixels.
  const int hidden = DrawingSize().height() - DrawingArea().height();
  SetRange(hidden > 0 ? (hidden + unit_ - 1) / unit_ : 0);
}

void ChartWindow::SetRange(int range) {
  scrollBar_->setRange(0, std::max(0, range));
  scrollBar_->setEnabled(range > 0);
}

int ChartWindow::ScrollPosition() const { return scrollBar_ ? scrollBar_->value() : 0; }

int ChartWindow::ScrollRange() const { return scrollBar_ ? scrollBar_->maximum() : 0; }

void ChartWindow::ScrollTo(int position) {
  if (scrollBar_) scrollBar_->setValue(position);
}

void ChartWindow::ScrollBy(int units) { ScrollTo(ScrollPosition() + units); }

QRect ChartWindow::DrawingArea() const {
  QRect area = rect();
  if (scrollBar_) area.setRight(scrollBar_->x() - 1);
  return area;
}

void ChartWindow::SetBackground(QColor color) {
  // In the base role, so that the scroll bar keeps the desktop's colours.
  QPalette colors = palette();
  colors.setColor(QPalette::Base, color);
  setPalette(colors);
  setBackgroundRole(QPalette::Base);
}

void ChartWindow::resizeEvent(QResizeEvent* /*event*/) {
  if (scrollBar_) {
    const int width = scrollBar_->sizeHint().width();
    scrollBar_->setGeometry(this->width() - width, 0, width, height());
  }
  UpdateScroller();
}

void ChartWindow::Paint(QPaintDevice& device, const QRect& area, int offset, const QRect& clip) {
  QPainter painter(&device);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // Set before the translation, so that the clip stays in window coordinates and does not move
  // with the drawing.
  painter.setClipRect(clip);
  painter.translate(0, -offset);
  DeviceContext dc(painter);
  Draw(dc, area.intersected(clip).translated(0, offset));
}

void ChartWindow::paintEvent(QPaintEvent* event) {
  Paint(*this, event->rect(), ScrollPosition() * unit_, DrawingArea());
}

QImage ChartWindow::Render(const QRect& area, int offset, qreal devicePixelRatio) {
  // The image grows by the ratio while painting stays in logical pixels: 600 by 1000 at ratio 2
  // takes 1200 by 2000. Both callers pass an area starting at 0,0, which is the image's own
  // origin.
  QImage image(area.size() * devicePixelRatio, QImage::Format_RGB32);
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(palette().color(backgroundRole()));
  Paint(image, area, offset, area);
  return image;
}

QImage ChartWindow::RenderImage(qreal devicePixelRatio) {
  return Render(DrawingArea(), ScrollPosition() * unit_, devicePixelRatio);
}

QImage ChartWindow::RenderDrawing(qreal devicePixelRatio) {
  return Render(QRect(QPoint(0, 0), DrawingSize()), 0, devicePixelRatio);
}

void ChartWindow::SaveAsImage() {
  const QString name = ImageFileName(services_.SaveFileName(this, kImageFilter, ProposedImageName(windowTitle())));
  if (name.isEmpty()) return;
  if (!RenderDrawing(devicePixelRatioF()).save(name, ImageFormat(name))) {
    services_.Message(this, QStringLiteral("The image could not be written to %1.").arg(name), QStringLiteral("Error"),
                      Services::Icon::Exclamation);
  }
}

void ChartWindow::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.addAction(QStringLiteral("Save as Image..."), this, &ChartWindow::SaveAsImage);
  menu.exec(event->globalPos());
}

void ChartWindow::wheelEvent(QWheelEvent* event) {
  if (scrollBar_ == nullptr) return QWidget::wheelEvent(event);
  ScrollBy(event->angleDelta().y() > 0 ? -1 : 1);
}

}  // namespace kelvaro
