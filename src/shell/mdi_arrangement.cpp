/*
 * Lays out the child windows of an MDI area in three ways: minimised ones in rows of icons at the
 * bottom, the others tiled or cascaded in the space that remains. Tiling and cascading share two
 * steps whose order matters: the icons are placed first, because their final positions decide how
 * high the free space is, and only then are the windows collected and given their geometry. No
 * state is kept between calls; each one reads the windows from the area afresh.
 */
#include "shell/mdi_arrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <algorithm>
#include <cmath>

namespace kelvaro {
namespace {

// The children to tile or cascade, the front-most first, shown as normal
// windows.
QList<QMdiSubWindow*> OpenWindows(QMdiArea& area) {
  // Qt's stacking order ends with the topmost window, hence the backward walk. The list is a copy,
  // so restoring a window during the walk cannot disturb it.
  QList<QMdiSubWindow*> windows;
  const QList<QMdiSubWindow*> stacked = area.subWindowList(QMdiArea::StackingOrder);
  for (auto window = stacked.rbegin(); window != stacked.rend(); ++window) {
    if ((*window)->isMinimized() || !(*window)->isVisible()) continue;
    if ((*window)->isMaximized()) (*window)->showNormal();
    windows << *window;
  }
  return windows;
}

// The area without the rows of icons, once they are arranged.
QRect SpaceAboveIcons(QMdiArea& area) {
  ArrangeIcons(area);
  QRect space = area.viewport()->rect();
  for (const QMdiSubWindow* window : area.subWindowList()) {
    // QRect's bottom is inclusive: an icon at y = 570 gives a bottom of 569, so a height of 570.
    if (window->isMinimized() && window->isVisible()) space.setBottom(std::min(space.bottom(), window->y() - 1));
  }
  return space;
}

int TitleBarHeight(const QMdiSubWindow& window) {
  QStyleOptionTitleBar option;
  option.initFrom(&window);
  // At least 1, because CascadeWindows divides by this height.
  return std::max(window.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &window), 1);
}

}  // namespace

void ArrangeIcons(QMdiArea& area) {
  const QRect space = area.viewport()->rect();
  int x = 0;
  // One past the last pixel row. In an area 600 high, an icon 30 high is moved to y = 570 and
  // touches the edge.
  int bottom = space.bottom() + 1;
  int rowHeight = 0;
  for (QMdiSubWindow* window : area.subWindowList(QMdiArea::CreationOrder)) {
    if (!window->isMinimized()) continue;
    const QSize size = window->size();
    if (x > 0 && x + size.width() > space.width()) {
      x = 0;
      bottom -= rowHeight;
      rowHeight = 0;
    }
    window->move(x, bottom - size.height());
    x += size.width();
    rowHeight = std::max(rowHeight, size.height());
  }
}

void TileWindows(QMdiArea& area) {
  const QRect space = SpaceAboveIcons(area);
  const QList<QMdiSubWindow*> windows = OpenWindows(area);
  const int count = static_cast<int>(windows.size());
  if (count == 0) return;
  // Five windows give ceil(2.24) = 3 columns and (5 + 2) / 3 = 2 rows: three windows above, two
  // below at half the width each.
  const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
  const int rows = (count + columns - 1) / columns;
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    // The last row may hold fewer windows, which share its whole width.
    const int inRow = row + 1 < rows ? columns : count - row * columns;
    const int column = i % columns;
    // Both edges are computed from the whole width, so rounding leaves no gap: a width of 100 in
    // three columns has edges at 0, 33, 66 and 100.
    const int left = space.left() + space.width() * column / inRow;
    const int right = space.left() + space.width() * (column + 1) / inRow;
    const int top = space.top() + space.height() * row / rows;
    const int bottom = space.top() + space.height() * (row + 1) / rows;
    windows[i]->setGeometry(left, top, right - left, bottom - top);
  }
}

void CascadeWindows(QMdiArea& area) {
  const QRect space = SpaceAboveIcons(area);
  const QList<QMdiSubWindow*> windows = OpenWindows(area);
  if (windows.isEmpty()) return;
  const int step = TitleBarHeight(*windows.front());
  // With 600 pixels and a step of 30, 300 / 30 + 1 = 11 windows fit before the offsets start
  // again, the last one 300 down. Four windows need only a stack of 4, and each loses 3 * 30 = 90
  // pixels in width and height. The early return on an empty list keeps the upper bound of the
  // clamp at 1 or more.
  const int stack = std::clamp(space.height() / 2 / step + 1, 1, static_cast<int>(windows.size()));
  const QSize size(space.width() - (stack - 1) * step, space.height() - (stack - 1) * step);
  // From the back to the front, so that the front-most ends in front.
  for (int i = static_cast<int>(windows.size()) - 1, place = 0; i >= 0; --i, ++place) {
    const int offset = (place % stack) * step;
    windows[i]->setGeometry(QRect(space.topLeft() + QPoint(offset, offset), size));
    windows[i]->raise();
  }
}

}  // namespace kelvaro
