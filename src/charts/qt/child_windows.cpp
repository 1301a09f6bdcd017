/*
 * Builds the windows one by one, wraps each in an MDI frame and leaves just the last one
 * maximised; without an MDI area nothing is built.
 */
#include "charts/qt/child_windows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include "base/qt/command_context.h"
#include "base/qt/services.h"

namespace kelvaro {

void OpenChildWindows(CommandContext& context, const std::vector<std::string>& items,
                      const std::function<QWidget*(const std::string& item)>& makeWindow) {
  if (context.mdiArea == nullptr) return;
  WaitCursor wait(context.services);
  for (std::size_t i = 0; i < items.size(); ++i) {
    QMdiSubWindow* child = AddChildWindow(*context.mdiArea, makeWindow(items[i]));
    if (i + 1 == items.size()) {
      child->showMaximized();
    } else {
      child->showMinimized();
    }
  }
}

QMdiSubWindow* AddChildWindow(QMdiArea& area, QWidget* window) {
  const QSize size = window->size();
  QMdiSubWindow* child = area.addSubWindow(window);
  // The frame would show the main window's icon otherwise.
  if (window->testAttribute(Qt::WA_SetWindowIcon)) child->setWindowIcon(window->windowIcon());
  // Growing the rectangle by the frame's margins moves its corner to negative coordinates, and the
  // shift brings it back to 0,0: with margins of 30 at the top and 4 elsewhere, 610 by 450 becomes
  // 618 by 484.
  child->setGeometry(QRect(QPoint(0, 0), size)
                         .marginsAdded(child->contentsMargins())
                         .translated(child->contentsMargins().left(), child->contentsMargins().top()));
  return child;
}

}  // namespace kelvaro
