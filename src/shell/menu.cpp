/*
 * Holds the main window's menu bar and its keyboard shortcuts as constant tables. The command
 * number is the link between them: a menu item and a key that carry the same number stand for the
 * same command. Each table is built on the first call of its function and lives until the program
 * ends, so callers may keep the references they get.
 */
#include "shell/menu.h"

#include "shell/command_number.h"

namespace kelvaro {

// An empty pair of braces is a separator, since its command stays 0; a real command must therefore
// never have the number 0. The order of the popups is fixed by kPrintMenuPosition and
// kWindowMenuPosition: a popup put in before "&Print" or "&Window" means changing them too. No
// mnemonic letter occurs twice within a popup, which is why "Cl&ose" takes the o beside
// "&Cascade".
const std::vector<MenuPopup>& MainMenu() {
  static const std::vector<MenuPopup> menu = {
      {"&Misc",
       {{kAbout, "&About..."},
        {},
        {kSelectPrinter, "&Select Printer..."},
        {kPageFormat, "&Page Format..."},
        {},
        {kValidateDatabase, "&Validate Database"},
        {},
        {kRestoreBackup, "Restore &Backup..."}}},
      {"&File",
       {{kExportCompDays, "&Competition Day -> File ..."},
        {kImportCompDays, "&File -> Competition Day ..."},
        {},
        {kExportCsv, "Export as C&SV..."},
        {kPublishWebsite, "Publish &Website..."},
        {},
        {kOpenClubFolder, "&Open Club Folder..."},
        {kRecentClubs, "&Recent Clubs"},
        {},
        {kExit, "E&xit\tAlt-X, Ctrl-Q"}}},
      {"&Data",
       {{kNewPlayer, "&New Player..."},
        {kEditPlayer, "&Edit Player..."},
        {},
        {kNewCompDay, "New &Competition Day..."},
        {kEditCompDay, "Edit C&ompetition Day..."},
        {kDisplayGames, "&Display Games..."},
        {},
        {kNewGame, "New &Game..."},
        {kEditGames, "Edit G&ame..."},
        {kShowGames, "&Show Games..."}}},
      {"&Statistics",
       {{kPlayerStatistics, "&Player Statistics..."},
        {kPlayerRanking, "Player&ranking..."},
        {kComparePlayers, "&Compare Player..."},
        {kCompDayChart, "C&ompetition Day..."},
        {},
        {kPlayerDevelopment, "Player&development..."},
        {},
        {kTop20, "&Top 20..."}}},
      {"&Print",
       {{kPrintPlayerStatistics, "Print Player &Statistics..."},
        {kPrintCompDay, "Print &Competition Day..."},
        {},
        {kPrintTop20, "Print &Top 20"},
        {kPrintRanking, "Print &Playerranking"},
        {},
        {kPrintReport, "Print &Report... "}}},
      {"&Window",
       {{kTile, "&Tile"},
        {kCascade, "&Cascade"},
        {kArrangeIcons, "Arrange &icons"},
        {kCloseAll, "Close &all"},
        {},
        {kCloseWindow, "Cl&ose\tCtrl-W, Ctrl-F4"},
        {kNextWindow, "&Next\tCtrl-Tab"}}},
      {"&Help", {{kManual, "&Manual\tF1"}, {kHelpAbout, "&About..."}}},
  };
  return menu;
}

// The text after a tab in a menu item is only shown; the key works through its row here, so both
// have to be changed together. A command with two keys, such as kExit, has two rows.
const std::vector<Accelerator>& Accelerators() {
  // Ctrl+W and Ctrl+F4, shown beside "Cl&ose", are the keys of the close
  // action that every child window has of itself: the same keys here
  // would make them ambiguous, and neither would close.
  static const std::vector<Accelerator> keys = {{QKeySequence(Qt::ALT | Qt::Key_X), kExit},
                                                {QKeySequence(Qt::CTRL | Qt::Key_Q), kExit},
                                                {QKeySequence(Qt::CTRL | Qt::Key_Tab), kNextWindow},
                                                {QKeySequence(Qt::Key_F1), kManual}};
  return keys;
}

}  // namespace kelvaro
