#pragma once

#include "dialogs/qt/dialog_runner.h"

namespace kelvaro {

struct CommandContext;

// The commands of the "&File" menu that carry competition days between
// installations in a transfer file (*.kvf); each tells how it ended in a
// message box.

// "&Competition Day -> File ..." (2021): the chosen days, their games and
// players into "<lowest day number>.kvf" in the working directory.
void ExportCompDaysCommand(CommandContext& context, DialogRunner& runner = ModalRunner());
// "&File -> Competition Day ..." (2022): the days, games and players of a
// chosen transfer file added to the tables, after a backup of them. When
// days of the file are here already, the user is asked (caption "Import")
// whether to import them again; No imports the other days only.
void ImportCompDaysCommand(CommandContext& context);

}  // namespace kelvaro
