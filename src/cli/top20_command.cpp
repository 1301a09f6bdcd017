/*
 * Selects the best games from the three tables and prints a title and one line per game. The loop
 * follows the list's own count, so a shorter list gives fewer lines.
 */
#include "cli/top20_command.h"

#include <CLI/CLI.hpp>

#include "cli/cli_context.h"
#include "records/tables.h"
#include "stats/top20.h"

namespace kelvaro {

void AddTop20Command(CLI::App& app, CliContext& context) {
  CLI::App* top20 = app.add_subcommand("top20", "The twenty best games ever stored, over all players and days");
  top20->callback([&context] {
    context.RunOnTables([&](Tables& tables) {
      const GameItemList list = SelectTop20(tables.Games(), tables.Players(), tables.CompDays());
      context.Print(Top20Title());
      for (std::size_t i = 0; i < list.Count(); ++i) context.Print(Top20Line(i, list[i]));
    });
  });
}

}  // namespace kelvaro
