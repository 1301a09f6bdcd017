#include "charts/child_windows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include "app/command_context.h"
#include "app/services.h"

namespace kelvaro {

void OpenChildWindows(CommandContext& context, const std::vector<std::string>& items,
                      const std::function<QWidget*(const std::string& item)>& makeWindow) {
  if (context.mdiArea == nullptr) return;
  WaitCursor wait(context.services);
  for (std::size_t i = 0; i < items.size(); ++i) {
    QWidget* window = makeWindow(items[i]);
    const QSize size = window->size();
    QMdiSubWindow* child = context.mdiArea->addSubWindow(window);
    // The window's own size and a place at the top left, for when it is
    // restored from its minimised or maximised state.
    child->setGeometry(QRect(QPoint(0, 0), size).marginsAdded(child->contentsMargins()).translated(
        child->contentsMargins().left(), child->contentsMargins().top()));
    if (i + 1 == items.size()) {
      child->showMaximized();
    } else {
      child->showMinimized();
    }
  }
}

}  // namespace kelvaro
