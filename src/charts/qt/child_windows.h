#pragma once

#include <functional>
#include <string>
#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace kelvaro {

struct CommandContext;

// Opens one child window per chosen item, in the order of the list, in the
// main window's MDI area, with the wait cursor showing: the window of the
// last item maximised, every other one minimised.
void OpenChildWindows(CommandContext& context, const std::vector<std::string>& items,
                      const std::function<QWidget*(const std::string& item)>& makeWindow);

// Hands one window to the MDI area, with its own icon, and its own size as
// its normal size at the top left (for when it is restored from minimised or
// maximised); the caller shows it.
QMdiSubWindow* AddChildWindow(QMdiArea& area, QWidget* window);

}  // namespace kelvaro
