#pragma once

#include "dialogs/qt/dialog_runner.h"

namespace kelvaro {

struct CommandContext;

// The commands of the "&Data" menu that find stored games again.

// "Edit G&ame..." (2006): the game browser, dialog 1009, which changes and
// deletes games.
void EditGamesCommand(CommandContext& context, DialogRunner& runner = ModalRunner());
// "&Show Games..." (2009): the game list, dialog 1014, which only shows.
void ShowGamesCommand(CommandContext& context, DialogRunner& runner = ModalRunner());

}  // namespace kelvaro
