/*
 * Prints the data folder and one line per table with its record counts. The callback gets the
 * tables ready built from the context and passes each through the same line builder, which finds
 * the deleted records by reading the flag of every record.
 */
#include "cli/info_command.h"

#include <CLI/CLI.hpp>

#include "cli/cli_context.h"
#include "records/comp_day_table.h"
#include "records/game_table.h"
#include "records/player_table.h"
#include "records/tables.h"
#include "storage/file_path.h"
#include "storage/table_opening.h"

namespace kelvaro {
namespace {

// "GAMES.DBF: 1200 records, 1190 active, 10 deleted", with the file's name
// as it is in the folder (a path, so UTF-8 already).
std::string TableLine(DbfTable& table) {
  // Keeps the table open while the flags are read below.
  const TableOpening opened(table);
  std::int32_t deleted = 0;
  char flag = ' ';
  for (std::int32_t index = 0; index < table.RecordCount(); ++index) {
    // A record for which the read returns false is not counted as deleted and so appears among the
    // active ones.
    if (table.ReadDeletedFlag(index, flag) && flag == kDbfDeletedFlag) ++deleted;
  }
  const std::string name = std::filesystem::path(ResolvePath(table.FileName())).filename().string();
  return name + ": " + std::to_string(table.RecordCount()) + " records, " +
         std::to_string(table.RecordCount() - deleted) + " active, " + std::to_string(deleted) + " deleted";
}

}  // namespace

void AddInfoCommand(CLI::App& app, CliContext& context) {
  CLI::App* info = app.add_subcommand("info", "The three tables of the data folder with their records, active and deleted");
  info->callback([&context] {
    context.RunOnTables([&](Tables& tables) {
      context.Out() << "Data folder " << context.Folder().string() << '\n';
      // The casts give the pointers one type, without which the element type of the braced list
      // could not be deduced.
      for (DbfTable* table : {&tables.Players().Table(), static_cast<DbfTable*>(&tables.CompDays()),
                              static_cast<DbfTable*>(&tables.Games())})
        context.Out() << TableLine(*table) << '\n';
    });
  });
}

}  // namespace kelvaro
