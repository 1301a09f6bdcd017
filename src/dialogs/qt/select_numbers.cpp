/*
 * Turns the active players or competition days into text lines, lets the user pick among them in a
 * SelectDialog and hands back the numbers picked. The lines are built in full before the dialog
 * runs, so the day table is needed only while it is being read.
 */
#include "dialogs/qt/select_numbers.h"

#include "base/qt/command_context.h"
#include "dialogs/qt/select_dialog.h"
#include "records/comp_day_table.h"
#include "records/player_table.h"
#include "storage/table_opening.h"

namespace kelvaro {
namespace {

std::vector<NumberLine> PlayerLines(const PlayerTable& players) {
  std::vector<NumberLine> lines;
  for (const PlayerEntry& entry : players.Entries()) {
    // The leading number makes the dialog's sort by text go by number, and keeps two players of
    // the same name from being merged as equal lines.
    lines.push_back({entry.number, entry.number + "   " + entry.DisplayName()});
  }
  return lines;
}

std::vector<NumberLine> CompDayLines(CompDayTable& compDays) {
  std::vector<NumberLine> lines;
  const TableOpening opened(compDays);
  for (std::int32_t index = 0; index < compDays.RecordCount(); ++index) {
    CompDayEntry day;
    char deletedFlag = ' ';
    // A record that cannot be read is passed over like a deleted one.
    if (compDays.ReadCompDay(index, day, deletedFlag) && deletedFlag != kDbfDeletedFlag) {
      lines.push_back({day.number, day.number + "   played on   " + day.date});
    }
  }
  return lines;
}

}  // namespace

std::vector<std::string> SelectNumbers(CommandContext& context, SelectionKind kind, DialogRunner& runner) {
  const bool players = kind == SelectionKind::Players;
  SelectDialog dialog(players ? QStringLiteral("Select Player") : QStringLiteral("Select Competition Day"),
                      players ? PlayerLines(context.players) : CompDayLines(context.compDays), context.parent);
  if (runner.Run(dialog) != QDialog::Accepted) return {};
  return dialog.ChosenNumbers();
}

}  // namespace kelvaro
