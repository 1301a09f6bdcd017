/*
 * Puts up the dialogs that enter new records and the browsers for stored players and competition
 * days. A command for a new record first asks its table for a number, puts it into a mostly blank
 * entry, shows that entry in a dialog and stores what the dialog gives back. When no number can be
 * had, the command ends before a dialog is built. The two browser commands hand the tables on and
 * ignore the dialog's result.
 */
#include "dialogs/qt/data_commands.h"

#include <QDialog>

#include "base/qt/command_context.h"
#include "base/qt/services.h"
#include "dialogs/qt/comp_day_browser_dialog.h"
#include "dialogs/qt/comp_day_dialog.h"
#include "dialogs/qt/game_dialog.h"
#include "dialogs/qt/games_changed.h"
#include "dialogs/qt/player_browser_dialog.h"
#include "dialogs/qt/player_dialog.h"
#include "records/comp_day_table.h"
#include "records/game_table.h"
#include "records/player_table.h"

namespace kelvaro {
namespace {

// The number for a new record, or nothing after telling the user that the
// month's numbers are used up.
template <typename MakeNumber>
std::optional<std::string> NewNumber(CommandContext& context, MakeNumber makeNumber) {
  // Just RecordNumberError becomes a message here; other exceptions go on to the caller.
  try {
    return makeNumber();
  } catch (const RecordNumberError& error) {
    context.services.Message(context.parent, QString::fromUtf8(error.what()), QStringLiteral("Error"),
                             Services::Icon::Stop);
    return std::nullopt;
  }
}

}  // namespace

void NewPlayerCommand(CommandContext& context, DialogRunner& runner) {
  PlayerEntry entry;  // "male" is preselected
  const auto number = NewNumber(context, [&] { return context.players.NewPlayerNumber(); });
  if (!number) return;
  entry.number = *number;
  PlayerDialog dialog(context.services, context.parent);
  dialog.SetEntry(entry);
  // The record is read back from the dialog, so the user's input is stored and not the preset
  // entry.
  if (runner.Run(dialog) == QDialog::Accepted) context.players.AddPlayer(dialog.Entry());
}

void EditPlayerCommand(CommandContext& context, DialogRunner& runner) {
  PlayerBrowserDialog dialog(context.players, context.games, context.services, runner, context.parent);
  runner.Run(dialog);
}

void NewCompDayCommand(CommandContext& context, DialogRunner& runner) {
  const auto number = NewNumber(context, [&] { return context.compDays.NewCompDayNumber(); });
  if (!number) return;
  CompDayDialog dialog(context.services, context.parent);
  dialog.SetEntry(CompDayEntry{*number, TodayText(), {}, {}});
  if (runner.Run(dialog) == QDialog::Accepted) context.compDays.AddCompDay(dialog.Entry());
}

void EditCompDayCommand(CommandContext& context, DialogRunner& runner) {
  CompDayBrowserDialog dialog(context.compDays, context.games, context.services, context.parent);
  runner.Run(dialog);
}

// One game dialog for the whole series: each accepted game is appended and
// the next one shown with the same day and round, until Cancel.
void NewGameCommand(CommandContext& context, DialogRunner& runner) {
  // Called with two empty texts for the first game, later with the day and round of the game just
  // accepted.
  const auto nextEntry = [&](const std::string& compDayNumber, const std::string& round) -> std::optional<GameEntry> {
    const auto number = NewNumber(context, [&] { return context.games.NewGameNumber(); });
    if (!number) return std::nullopt;
    GameEntry entry;
    entry.SetText(GameEntry::kGameNumber, *number);
    entry.SetText(GameEntry::kCompDayNumber, compDayNumber);
    entry.SetText(GameEntry::kRound, round);
    return entry;
  };
  const std::optional<GameEntry> first = nextEntry({}, {});
  if (!first) return;
  GameDialog dialog(context.players, context.compDays, context.services, runner, context.parent);
  dialog.SetEntry(*first);
  // The game is stored before the notice goes out, so that a window refreshing on it can find the
  // game. An empty return, when the numbers are used up, makes the dialog close; the accepted game
  // is already in the table by then.
  dialog.SetNextGame([&](const GameEntry& accepted) {
    context.games.AddGame(GameRecord::FromEntry(accepted));
    const std::string compDayNumber = accepted.Text(GameEntry::kCompDayNumber);
    NotifyGamesChanged(context, compDayNumber);
    return nextEntry(compDayNumber, accepted.Text(GameEntry::kRound));
  });
  // The result is not needed: the callback has stored each accepted game, so Cancel drops just the
  // one still shown.
  runner.Run(dialog);
}

}  // namespace kelvaro
