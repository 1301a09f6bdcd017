/*
 * Asks for a folder and hands the choice to the main window.
 */
#include "shell/club_commands.h"

#include "base/qt/command_context.h"
#include "base/qt/services.h"
#include "shell/main_window.h"

namespace kelvaro {

void OpenClubFolderCommand(CommandContext& context) {
  auto* window = qobject_cast<KVWindow*>(context.parent->window());
  // The cast gives null when the top-level window is of another class.
  if (window == nullptr) return;
  const QString folder = context.services.ExistingFolder(window, "Open Club Folder");
  if (!folder.isEmpty()) window->OpenClub(folder);
}

}  // namespace kelvaro
