#pragma once

#include "dialogs/qt/dialog_runner.h"

namespace kelvaro {

struct CommandContext;

// The commands of the "&Data" menu that enter and change players,
// competition days and games. Each runs its dialogs through the runner
// (modally in the program) and writes what the user confirmed to the
// context's tables. A month whose 9999 record numbers are used up gives
// an error message instead of a dialog.

// "&New Player..." (2000): dialog 1002 for a new player, added on Ok.
void NewPlayerCommand(CommandContext& context, DialogRunner& runner = ModalRunner());
// "&Edit Player..." (2001): the player browser, dialog 1003.
void EditPlayerCommand(CommandContext& context, DialogRunner& runner = ModalRunner());
// "New &Competition Day..." (2002): dialog 1001 for a new day dated today.
void NewCompDayCommand(CommandContext& context, DialogRunner& runner = ModalRunner());
// "Edit C&ompetition Day..." (2003): the competition-day browser, dialog 1004.
void EditCompDayCommand(CommandContext& context, DialogRunner& runner = ModalRunner());
// "New &Game..." (2005): the game dialog, game after game: each stored
// game is followed in the same window by the next one with the same day
// and round, until Cancel.
void NewGameCommand(CommandContext& context, DialogRunner& runner = ModalRunner());

}  // namespace kelvaro
