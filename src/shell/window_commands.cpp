/*
 * Forwards each command to the MDI area or the main window found in its context, which must
 * therefore be set.
 */
#include "shell/window_commands.h"

#include <QMdiArea>

#include "base/qt/command_context.h"
#include "shell/mdi_arrangement.h"

namespace kelvaro {

// The parent may be any widget inside the main window; window() finds the top-level one.
void ExitCommand(CommandContext& context) { context.parent->window()->close(); }

void TileCommand(CommandContext& context) { TileWindows(*context.mdiArea); }

void CascadeCommand(CommandContext& context) { CascadeWindows(*context.mdiArea); }

void ArrangeIconsCommand(CommandContext& context) { ArrangeIcons(*context.mdiArea); }

void CloseAllCommand(CommandContext& context) { context.mdiArea->closeAllSubWindows(); }

void CloseWindowCommand(CommandContext& context) { context.mdiArea->closeActiveSubWindow(); }

void NextWindowCommand(CommandContext& context) { context.mdiArea->activateNextSubWindow(); }

}  // namespace kelvaro
