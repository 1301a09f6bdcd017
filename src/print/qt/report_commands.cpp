/*
 * Carries out the print commands of the menu. Each one asks for its numbers where it needs them,
 * composes a job from the context's tables while a wait cursor and a progress window show, and
 * hands the finished job to the print runner. Composing and running are kept apart, so the windows
 * of the first step are gone before the second opens its own.
 */
#include "print/qt/report_commands.h"

#include <memory>

#include "base/ansi_text.h"
#include "base/qt/command_context.h"
#include "base/qt/services.h"
#include "base/qt/work_progress.h"
#include "dialogs/qt/select_numbers.h"
#include "print/gui/report_jobs.h"
#include "print/qt/print_comp_day_dialog.h"
#include "print/qt/print_runner.h"
#include "print/qt/printers.h"
#include "print/settings.h"
#include "ranking/qt/ranking_progress_window.h"

namespace kelvaro {
namespace {

ReportTables TablesOf(CommandContext& context) {
  return ReportTables{context.players, context.compDays, context.games};
}

// Builds the job with the wait cursor showing and, when that takes a
// while, the progress window saying what it does; the window beneath is
// painted first where the dialog before it stood. The run shows its own.
template <typename Build>
auto Composed(CommandContext& context, const QString& doing, Build build) {
  // Cursor and progress window live only until build returns; the job it gives back outlives them.
  WaitCursor wait(context.services);
  WorkProgress progress(doing, context.parent);
  return build(progress.Reporter());
}

QString OfDay(const char* what, const std::string& day) { return QString::fromLatin1(what) + FromAnsi(day); }

}  // namespace

void PrintCompDayCommand(CommandContext& context, DialogRunner& runner) {
  const std::vector<std::string> days = SelectNumbers(context, SelectionKind::CompDays, runner);
  // Without a chosen day the options dialog does not appear and the settings stay as they are.
  if (days.empty()) return;
  PrintCompDayDialog dialog(days, CompDayOptionsOf(context.settings), context.services, context.parent);
  if (runner.Run(dialog) != QDialog::Accepted) return;
  const CompDayOptions options = dialog.Options();
  // Stored once after Ok, before any job runs, so the choice is kept whatever becomes of the
  // printing.
  SetCompDayOptions(context.settings, options);
  for (const std::string& day : days) {
    const QString doing = OfDay("Composing the results of competition day ", day);
    const auto job = Composed(context, doing, [&](const WalkProgress&) {
      // The dialog is closed by now but still alive, so its page fields can be read; the same page
      // range applies to each chosen day.
      return CompDayJob(TablesOf(context), day, PageFormatOf(context.settings), options, dialog.From(), dialog.To());
    });
    // The result is not used: after a day that could not be printed, the loop goes on with the
    // next. Each job is destroyed before the following day is composed.
    RunOnDefaultPrinter(context, *job, runner);
  }
}

void PrintReportCommand(CommandContext& context, DialogRunner& runner) {
  const std::vector<std::string> days = SelectNumbers(context, SelectionKind::CompDays, runner);
  // An empty selection needs no check of its own, as the loop then does not run.
  for (const std::string& day : days) {
    const QString doing = OfDay("Composing the report on competition day ", day);
    const auto job = Composed(context, doing, [&](const WalkProgress& progress) {
      return DayReportJob(TablesOf(context), day, PageFormatOf(context.settings),
                          LookUpPrinter(context.settings.printer), progress);
    });
    RunOnSelectedPrinter(context, *job, runner);
  }
}

void PrintRankingCommand(CommandContext& context, DialogRunner& runner) {
  // The lambda is called on the spot, so that its scope ends the cursor and the ranking window
  // before the job runs. This command does not use Composed because its progress also names the
  // day being worked on.
  const auto job = [&] {
    WaitCursor wait(context.services);
    RankingProgressWindow progress(context.parent);
    progress.show();
    return RankingJob(TablesOf(context), PageFormatOf(context.settings),
                      [&](std::int32_t current, std::int32_t total, const std::string& dayText) {
                        progress.ShowProgress(current, total, dayText);
                      });
  }();
  RunOnDefaultPrinter(context, *job, runner);
}

void PrintPlayerStatsCommand(CommandContext& context, DialogRunner& runner) {
  const std::vector<std::string> players = SelectNumbers(context, SelectionKind::Players, runner);
  // This check is needed, unlike in the report loop: all players go into a single job, which would
  // otherwise be composed and run for an empty list.
  if (players.empty()) return;
  const QString doing = QStringLiteral("Collecting the statistics of the players");
  const auto job = Composed(context, doing, [&](const WalkProgress& progress) {
    return PlayerStatsJob(TablesOf(context), players, PageFormatOf(context.settings),
                          LookUpPrinter(context.settings.printer), progress);
  });
  RunOnSelectedPrinter(context, *job, runner);
}

void PrintTop20Command(CommandContext& context, DialogRunner& runner) {
  // The builder ignores the progress reporter, since Top20Job takes none.
  const auto job = Composed(context, QStringLiteral("Selecting the Top 20"), [&](const WalkProgress&) {
    return Top20Job(TablesOf(context), PageFormatOf(context.settings), LookUpPrinter(context.settings.printer));
  });
  RunOnSelectedPrinter(context, *job, runner);
}

}  // namespace kelvaro
