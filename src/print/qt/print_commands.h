#pragma once

#include "dialogs/qt/dialog_runner.h"

namespace kelvaro {

struct CommandContext;

// The two printing settings of the "&Misc" menu. Each runs its dialog
// through the runner (modally in the program) and changes the settings in
// memory on Ok; they reach the settings file when the program ends.

// "&Select Printer..." (2010): dialog 1015 over the installed printers; the
// chosen name becomes the printer of the jobs that honour the choice.
void SelectPrinterCommand(CommandContext& context, DialogRunner& runner = ModalRunner());
// "&Page Format..." (2011): dialog 1016 over the page format.
void PageFormatCommand(CommandContext& context, DialogRunner& runner = ModalRunner());

}  // namespace kelvaro
