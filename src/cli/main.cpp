// kelvaro-cli: the work of the program's statistics, ranking, transfer,
// validation and print commands without windows, on the data folder of the
// working directory or the one given with --data.
#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/backup_commands.h"
#include "cli/cli_context.h"
#include "cli/csv_command.h"
#include "cli/day_command.h"
#include "cli/info_command.h"
#include "cli/print_command.h"
#include "cli/publish_command.h"
#include "cli/ranking_command.h"
#include "cli/stats_command.h"
#include "cli/top20_command.h"
#include "cli/transfer_commands.h"
#include "cli/validate_command.h"

int main(int argc, char** argv) {
  CLI::App app("kelvaro-cli: the results of a bowling league from the command line, on the tables of a Kelvaro data "
               "folder",
               "kelvaro-cli");
  kelvaro::CliContext context(std::cout, std::cerr);
  context.AddOptions(app);
  kelvaro::AddInfoCommand(app, context);
  kelvaro::AddValidateCommand(app, context);
  kelvaro::AddTransferCommands(app, context);
  kelvaro::AddBackupCommands(app, context);
  kelvaro::AddStatsCommand(app, context);
  kelvaro::AddTop20Command(app, context);
  kelvaro::AddRankingCommand(app, context);
  kelvaro::AddDayCommand(app, context);
  kelvaro::AddPrintCommand(app, context);
  kelvaro::AddCsvCommand(app, context);
  kelvaro::AddPublishCommand(app, context);
  return context.RunCommandLine(app, argc, argv);
}
