#pragma once

#include "dialogs/qt/dialog_runner.h"

namespace kelvaro {

struct CommandContext;

// "&File -> Export as C&SV...": asks which list (and which day for the two
// lists of one day), then where to save it (a .csv name proposed in the
// working directory), and writes it as kelvaro-cli csv does: the file is
// replaced only once the list is complete.
void ExportCsvCommand(CommandContext& context, DialogRunner& runner = ModalRunner());

}  // namespace kelvaro
