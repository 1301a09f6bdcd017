/*
 * Each command builds its dialog as a local object, runs it through the runner and ignores the
 * result.
 */
#include "dialogs/qt/games_commands.h"

#include "dialogs/qt/game_browser_dialog.h"
#include "dialogs/qt/game_list_dialog.h"

namespace kelvaro {

void EditGamesCommand(CommandContext& context, DialogRunner& runner) {
  GameBrowserDialog dialog(context, runner);
  runner.Run(dialog);
}

void ShowGamesCommand(CommandContext& context, DialogRunner& runner) {
  GameListDialog dialog(context, runner);
  runner.Run(dialog);
}

}  // namespace kelvaro
