#pragma once

#include "dialogs/qt/dialog_runner.h"

namespace kelvaro {

struct CommandContext;

// "&Display Games...": asks for competition days and opens the games window
// of each, the last one maximised and the others minimised. Nothing opens
// when the choice is cancelled.
void DisplayGamesCommand(CommandContext& context, DialogRunner& runner = ModalRunner());

// At start-up: the games window of the most recent competition day (the
// last record of the table that is not deleted), minimised. Nothing opens
// when there is no such day.
void OpenMostRecentDayWindow(CommandContext& context);

}  // namespace kelvaro
