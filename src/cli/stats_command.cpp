/*
 * Prints the statistics of one player as text lines. The callback checks the number, collects the
 * values from the games table, has them arranged as rows and formats each row by its ids.
 */
#include "cli/stats_command.h"

#include <CLI/CLI.hpp>
#include <memory>

#include "cli/cli_context.h"
#include "cli/record_lookup.h"
#include "records/game_table.h"
#include "records/player_table.h"
#include "records/tables.h"
#include "stats/player_stats_dialog_controls.h"
#include "stats/player_stats_view.h"

namespace kelvaro {
namespace {

// The row of the chances for some pins with the first shot (and the second).
bool IsChanceRow(const StatsRow& row) {
  using namespace player_stats_dialog;
  // The range is half open: the first id belongs to it, the id kChanceFields further on does not.
  return row.id >= kFirstShotChances && row.id < kFirstShotChances + kChanceFields;
}

// "Strikes: 120  35.71 %", "Games: 12", "Chance for 7 pins: 12.50  30.00".
std::string StatsLine(const StatsRow& row) {
  if (IsChanceRow(row)) return "Chance for " + row.label + " pins: " + row.text + "  " + row.text2;
  // An `id2` of 0 marks a row without a second value, whose `text2` is then left out.
  return row.label + ": " + row.text + (row.id2 != 0 ? "  " + row.text2 : "");
}

}  // namespace

void AddStatsCommand(CLI::App& app, CliContext& context) {
  CLI::App* stats = app.add_subcommand("stats", "The statistics of one player over all of the player's games");
  auto player = std::make_shared<std::string>();
  stats->add_option("PLAYERNR", *player, "The player's number")->required();
  stats->callback([&context, player] {
    context.RunOnTables([&](Tables& tables) {
      // Checked first, so an unknown number is refused instead of being shown with statistics of
      // no games.
      const std::string number = ExistingPlayer(tables.Players(), *player);
      for (const StatsRow& row : PlayerStatsRows(CollectPlayerStats(tables.Games(), number)))
        context.Print(StatsLine(row));
    });
  });
}

}  // namespace kelvaro
