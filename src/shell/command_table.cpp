/*
 * Maps the number a menu item carries to the function that carries out its command. The main
 * window looks a number up at two moments: when it updates its actions, to disable those without a
 * handler, and when an action is triggered, to run the handler on a newly built CommandContext.
 * The table itself never changes; what a handler works on reaches it through that context.
 */
#include "shell/command_table.h"

#include "backups/qt/restore_backup_dialog.h"
#include "charts/qt/compare_window.h"
#include "charts/qt/day_chart_window.h"
#include "charts/qt/develop_window.h"
#include "charts/qt/display_games_command.h"
#include "csv/qt/csv_export_command.h"
#include "dialogs/qt/data_commands.h"
#include "dialogs/qt/games_commands.h"
#include "print/qt/print_commands.h"
#include "print/qt/report_commands.h"
#include "publish/qt/publish_command.h"
#include "ranking/qt/ranking_dialog.h"
#include "shell/about_dialog.h"
#include "shell/club_commands.h"
#include "shell/command_number.h"
#include "shell/manual_window.h"
#include "shell/window_commands.h"
#include "stats/qt/player_stats_dialog.h"
#include "stats/qt/top20_dialog.h"
#include "transfer/qt/transfer_menu_commands.h"
#include "validation/qt/validation_command.h"

namespace kelvaro {

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference. A map has one handler for a number: a second entry with the same number would be
// dropped without a compile error.
const std::map<int, CommandHandler>& CommandTable() {
  // An entry can name a function directly only if its type fits the plain pointer, void with a
  // CommandContext& and nothing more. A lambda converts to that pointer as long as it captures
  // nothing, and its body may call a function that returns a value or has default arguments.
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
      {kPlayerStatistics, [](CommandContext& context) { PlayerStatisticsCommand(context); }},
      {kPlayerRanking, [](CommandContext& context) { PlayerRankingCommand(context); }},
      {kTop20, [](CommandContext& context) { Top20Command(context); }},
      {kValidateDatabase, ValidateDatabaseCommand},
      {kRestoreBackup, [](CommandContext& context) { RestoreBackupCommand(context); }},
      {kExportCompDays, [](CommandContext& context) { ExportCompDaysCommand(context); }},
      {kImportCompDays, ImportCompDaysCommand},
      {kExportCsv, [](CommandContext& context) { ExportCsvCommand(context); }},
      {kPublishWebsite, [](CommandContext& context) { PublishWebsiteCommand(context); }},
      {kDisplayGames, [](CommandContext& context) { DisplayGamesCommand(context); }},
      {kPlayerDevelopment, [](CommandContext& context) { PlayerDevelopmentCommand(context); }},
      {kComparePlayers, ComparePlayersCommand},
      {kCompDayChart, [](CommandContext& context) { CompDayChartCommand(context); }},
      {kPrintPlayerStatistics, [](CommandContext& context) { PrintPlayerStatsCommand(context); }},
      {kPrintTop20, [](CommandContext& context) { PrintTop20Command(context); }},
      {kPrintCompDay, [](CommandContext& context) { PrintCompDayCommand(context); }},
      {kPrintRanking, [](CommandContext& context) { PrintRankingCommand(context); }},
      {kPrintReport, [](CommandContext& context) { PrintReportCommand(context); }},
      {kAbout, AboutCommand},
      {kHelpAbout, AboutCommand},
      {kManual, ManualCommand},
      {kOpenClubFolder, OpenClubFolderCommand},
      {kExit, ExitCommand},
      {kTile, TileCommand},
      {kCascade, CascadeCommand},
      {kArrangeIcons, ArrangeIconsCommand},
      {kCloseAll, CloseAllCommand},
      {kCloseWindow, CloseWindowCommand},
      {kNextWindow, NextWindowCommand},
  };
  return table;
}

CommandHandler FindCommand(int number) {
  const auto& table = CommandTable();
  const auto found = table.find(number);
  // A missing number is an ordinary case: kRecentClubs (2031) only opens a popup and has no entry,
  // so it gives nullptr. Callers must test the result before calling it.
  return found == table.end() ? nullptr : found->second;
}

}  // namespace kelvaro
