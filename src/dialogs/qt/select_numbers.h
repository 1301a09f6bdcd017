#pragma once

#include <string>
#include <vector>

#include "dialogs/qt/dialog_runner.h"

namespace kelvaro {

struct CommandContext;

enum class SelectionKind { Players, CompDays };

// Asks for players (all active ones, by number) or competition days (all
// active ones) with the "Select" dialog, and gives the chosen numbers in
// ascending order; empty when the user cancelled or chose no line.
std::vector<std::string> SelectNumbers(CommandContext& context, SelectionKind kind,
                                       DialogRunner& runner = ModalRunner());

}  // namespace kelvaro
