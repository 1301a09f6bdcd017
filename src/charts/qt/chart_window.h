#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <string>

class QScrollBar;

namespace kelvaro {

class DeviceContext;
class Services;

// One of the drawing windows inside the main window (the games window of a
// competition day and the charts). It paints through a DeviceContext in
// pixels of its drawing, offers "Save as Image..." in its context menu, and
// may have a vertical scroller that moves the drawing by whole units.
class ChartWindow : public QWidget {
  Q_OBJECT

 public:
  // className is the window class the system names ("CompDayWindow", ...);
  // the window takes the icon of its class.
  ChartWindow(const QString& className, const QString& caption, Services& services, QWidget* parent = nullptr);

  const QString& ClassName() const { return className_; }
  // What the window shows, as an image of its drawing area.
  QImage RenderImage(qreal devicePixelRatio = 1.0);
  // The whole drawing, also what lies outside the window or scrolled away.
  QImage RenderDrawing(qreal devicePixelRatio = 1.0);
  // "Save as Image...": asks for a file name, proposing "<caption>.png" in
  // the working directory, and writes the whole drawing in the format of
  // the name's extension (PNG when it has none the program writes).
  void SaveAsImage();
  // The size of the whole drawing, in pixels.
  virtual QSize DrawingSize() const = 0;

  int ScrollPosition() const;
  void ScrollTo(int position);

 protected:
  // Draws the picture. `area` is the part to paint, in drawing coordinates
  // (the scroller's offset already applied).
  virtual void Draw(DeviceContext& dc, const QRect& area) = 0;

  // A vertical scroller moving by `unit` pixels over `range` units; a
  // window that shows a scroll bar with nothing to scroll passes range 0.
  void SetScroller(int unit, int range);
  // A vertical scroller moving by `unit` pixels just far enough to show the
  // bottom of the drawing (DrawingSize), and not at all while the whole
  // drawing fits; it follows the window's size. Call UpdateScroller when
  // the drawing's size changes.
  void SetScrollerOverDrawing(int unit);
  void UpdateScroller();
  int ScrollRange() const;
  // Scrolls by `units` (negative: up), within the range.
  void ScrollBy(int units);
  // The part of the window the drawing occupies (without the scroll bar).
  QRect DrawingArea() const;
  // The colour the window is erased with before each paint.
  void SetBackground(QColor color);
  // What assistive technology tells of the window, which it cannot read
  // from the drawing: its name and, in words, what it shows (Windows-1252
  // like every text of the tables). The window's role is a chart.
  void Describe(const QString& name, const std::string& description);

  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

  Services& services_;

 private:
  // Paints the part `area` of the window's picture, with the drawing moved
  // up by `offset` pixels and cut at `clip`.
  void Paint(QPaintDevice& device, const QRect& area, int offset, const QRect& clip);
  // An image of the part `area`, painted on the window's background.
  QImage Render(const QRect& area, int offset, qreal devicePixelRatio);
  void SetRange(int range);

  QString className_;
  QScrollBar* scrollBar_ = nullptr;
  int unit_ = 0;
  bool overDrawing_ = false;
};

}  // namespace kelvaro
