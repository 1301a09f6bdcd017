// A club secretary's session through the program's own commands, for the
// interop tests: on the data folder DATEN of the working directory it runs
// "&File -> Competition Day ..." on a transfer file, "&Validate Database",
// then "New &Game..." with one game typed at the keyboard, so that a script
// can then hand the tables to other dBase readers.
//
//   kelvaro_program_session <transfer file> <day> <round> <player> <balls>
//
// <balls> are typed into the cells one after the other (an 'X' moves on by
// itself, as in the program). Each message box's text goes to standard
// output, its lines on lines of their own, and an empty line after it. Exit
// status 0 when the session went as scripted and the game was stored.
#include <QApplication>
#include <QtTest>
#include <iostream>

#include "base/qt/command_context.h"
#include "dialogs/qt/data_commands.h"
#include "print/settings.h"
#include "records/game_table.h"
#include "records/tables.h"
#include "transfer/qt/transfer_menu_commands.h"
#include "ui/dialog_driver.h"
#include "ui/fake_services.h"
#include "ui/scripted_runner.h"
#include "validation/qt/validation_command.h"

namespace kelvaro::testing {
namespace {

// The scripted game: day and round, the player, the balls, Enter to see
// the score and Enter to store it, then Escape to end the series.
void TypeTheGame(ScriptedRunner& runner, const QString& day, const QString& round, const QString& player,
                 const QString& balls) {
  runner.Then([=](QDialog&) {
    PressKey(Qt::Key_Tab);
    TypeKeys(day);
    PressKey(Qt::Key_Tab);
    TypeKeys(round);
    PressKey(Qt::Key_Tab);
    PressKey(Qt::Key_Tab);
    TypeKeys(player);
    PressKey(Qt::Key_Tab);
    TypeKeys(balls);
    PressKey(Qt::Key_Return);
    PressKey(Qt::Key_Return);
    PressKey(Qt::Key_Escape);
  });
}

int RunSession(const QStringList& arguments) {
  Tables tables;
  Settings settings;
  FakeServices services;
  ScriptedRunner runner;
  CommandContext context{nullptr, tables.Players(), tables.CompDays(), tables.Games(), settings, services, nullptr, {}};

  services.SetNextFileName(arguments[0]);
  ImportCompDaysCommand(context);
  ValidateDatabaseCommand(context);
  const std::int32_t gamesBefore = tables.Games().RecordCount();
  TypeTheGame(runner, arguments[1], arguments[2], arguments[3], arguments[4]);
  NewGameCommand(context, runner);

  for (const FakeServices::Shown& shown : services.messages)
    std::cout << QString(shown.text).replace(QLatin1Char('\r'), QLatin1Char('\n')).toStdString() << "\n\n";
  const bool stored = tables.Games().RecordCount() == gamesBefore + 1;
  if (!stored) std::cerr << "kelvaro_program_session: the game was not stored\n";
  return runner.AllPlayed() && stored ? 0 : 1;
}

}  // namespace
}  // namespace kelvaro::testing

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QStringList arguments = QApplication::arguments().mid(1);
  if (arguments.size() != 5) {
    std::cerr << "usage: kelvaro_program_session <transfer file> <day> <round> <player> <balls>\n";
    return 2;
  }
  try {
    return kelvaro::testing::RunSession(arguments);
  } catch (const std::exception& error) {
    std::cerr << "kelvaro_program_session: " << error.what() << '\n';
    return 1;
  }
}
