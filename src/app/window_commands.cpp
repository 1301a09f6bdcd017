/*
 * Carries out the exit and window commands: four hand over directly to Qt, while
 * ArrangeIconsCommand calls ArrangeIcons, which places the minimised windows itself.
 */
#include "app/window_commands.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/command_context.h"

namespace kelvaro {

void ExitCommand(CommandContext& context) { context.parent->window()->close(); }

void TileCommand(CommandContext& context) { context.mdiArea->tileSubWindows(); }

void CascadeCommand(CommandContext& context) { context.mdiArea->cascadeSubWindows(); }

void ArrangeIconsCommand(CommandContext& context) { ArrangeIcons(*context.mdiArea); }

void CloseAllCommand(CommandContext& context) { context.mdiArea->closeAllSubWindows(); }

void ArrangeIcons(QMdiArea& area) {
  const QRect space = area.viewport()->rect();
  int x = 0;
  // QRect::bottom() is the last pixel row inside, so a viewport 600 high gives 599 and this
  // becomes 600.
  int bottom = space.bottom() + 1;
  int rowHeight = 0;
  for (QMdiSubWindow* window : area.subWindowList(QMdiArea::CreationOrder)) {
    if (!window->isMinimized()) continue;
    const QSize size = window->size();
    // In an area 500 wide, icons of 200 stand at 0 and 200; the third would end at 600, so it
    // starts the row above.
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

}  // namespace kelvaro
