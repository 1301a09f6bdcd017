/*
 * Opens games windows, either for the days the user picks or, without asking, for the latest day
 * on record. Both ways build the window from a day's number and date and the tables of the command
 * context, but the second reads number and date from one record found by scanning the table
 * backwards.
 */
#include "charts/qt/display_games_command.h"

#include <QMdiSubWindow>
#include <optional>

#include "base/qt/command_context.h"
#include "charts/qt/child_windows.h"
#include "charts/qt/comp_day_window.h"
#include "dialogs/qt/select_numbers.h"
#include "records/comp_day_table.h"
#include "storage/table_opening.h"

namespace kelvaro {
namespace {

std::optional<CompDayEntry> MostRecentCompDay(CompDayTable& compDays) {
  const TableOpening opened(compDays);
  // With 5 records the indexes run from 4 down to 0; an empty table starts at -1 and skips the
  // loop.
  for (std::int32_t index = compDays.RecordCount() - 1; index >= 0; --index) {
    CompDayEntry day;
    char deletedFlag = ' ';
    if (compDays.ReadCompDay(index, day, deletedFlag) && deletedFlag != kDbfDeletedFlag) return day;
  }
  return std::nullopt;
}

}  // namespace

void DisplayGamesCommand(CommandContext& context, DialogRunner& runner) {
  const std::vector<std::string> days = SelectNumbers(context, SelectionKind::CompDays, runner);
  OpenChildWindows(context, days, [&context](const std::string& day) {
    return new CompDayWindow(day, context.compDays.CompDayDate(day), context.players, context.games, context.services);
  });
}

void OpenMostRecentDayWindow(CommandContext& context) {
  if (context.mdiArea == nullptr) return;
  const std::optional<CompDayEntry> day = MostRecentCompDay(context.compDays);
  if (!day) return;
  auto* window = new CompDayWindow(day->number, day->date, context.players, context.games, context.services);
  AddChildWindow(*context.mdiArea, window)->showMinimized();
}

}  // namespace kelvaro
