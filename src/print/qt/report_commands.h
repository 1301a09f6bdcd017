#pragma once

#include "dialogs/qt/dialog_runner.h"

namespace kelvaro {

struct CommandContext;

// The five reports of the "&Print" menu. Each composes its job from the
// tables with the wait cursor showing, runs it as the print options say
// (printer, preview or PDF folder) and destroys it; the dialogs, the
// preview included, run through the runner.

// "Print &Competition Day..." (2024): days chosen from the list, dialog
// 1032 for the pages and options (kept as the settings "Statistics" and
// "Hatching"), then one job per day on the default printer.
void PrintCompDayCommand(CommandContext& context, DialogRunner& runner = ModalRunner());

// "Print &Report... " (2027): days chosen from the list, one report job per
// day on the selected printer.
void PrintReportCommand(CommandContext& context, DialogRunner& runner = ModalRunner());

// "Print &Playerranking" (2025): the ranking computed with its progress
// window "Please Wait ...", printed on the default printer.
void PrintRankingCommand(CommandContext& context, DialogRunner& runner = ModalRunner());

// "Print Player &Statistics..." (2012): players chosen from the list, one
// job on the selected printer.
void PrintPlayerStatsCommand(CommandContext& context, DialogRunner& runner = ModalRunner());

// "Print &Top 20" (2014): one page on the selected printer.
void PrintTop20Command(CommandContext& context, DialogRunner& runner = ModalRunner());

}  // namespace kelvaro
