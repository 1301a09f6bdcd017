/*
 * Ties the command numbers of the menu to the functions that carry them out. The main window looks
 * a number up with FindCommand and calls the handler with a freshly built CommandContext. It uses
 * the same lookup to decide whether a menu item is enabled, so adding an entry here also switches
 * its item on.
 */
#include "app/command_table.h"

#include "app/about_dialog.h"
#include "app/command_number.h"
#include "app/window_commands.h"
#include "dialogs/data_commands.h"
#include "dialogs/games_commands.h"
#include "print/print_commands.h"

namespace kelvaro {

const std::map<int, CommandHandler>& CommandTable() {
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::map<int, CommandHandler> table = {
      {kNewPlayer, [](CommandContext& context) { NewPlayerCommand(context); }},
      {kEditPlayer, [](CommandContext& context) { EditPlayerCommand(context); }},
      {kNewCompDay, [](CommandContext& context) { NewCompDayCommand(context); }},
      {kEditCompDay, [](CommandContext& context) { EditCompDayCommand(context); }},
      {kNewGame, [](CommandContext& context) { NewGameCommand(context); }},
      {kEditGames, [](CommandContext& context) { EditGamesCommand(context); }},
      {kShowGames, [](CommandContext& context) { ShowGamesCommand(context); }},
      {kSelectPrinter, [](CommandContext& context) { SelectPrinterCommand(context); }},
      {kPageFormat, [](CommandContext& context) { PageFormatCommand(context); }},
      {kAbout, AboutCommand},
      {kExit, ExitCommand},
      {kTile, TileCommand},
      {kCascade, CascadeCommand},
      {kArrangeIcons, ArrangeIconsCommand},
      {kCloseAll, CloseAllCommand},
  };
  return table;
}

CommandHandler FindCommand(int number) {
  const auto& table = CommandTable();
  const auto found = table.find(number);
  // A null handler is the answer for an unknown number; callers must test for it before calling.
  return found == table.end() ? nullptr : found->second;
}

}  // namespace kelvaro
