/*
 * Prints the ranking of all players or the day results of one. Either way the callback first
 * computes the whole ranking from the three tables; the option then decides whether every rank is
 * printed or one name is looked up in it.
 */
#include "cli/ranking_command.h"

#include <CLI/CLI.hpp>
#include <memory>

#include "cli/cli_context.h"
#include "cli/terminal_text.h"
#include "ranking/ranking.h"
#include "records/tables.h"

namespace kelvaro {
namespace {

// The width of the name and its dots in the printed ranking.
constexpr std::size_t kNameWidth = 45;

void PrintRanks(CliContext& context, const Ranking& ranking) {
  for (std::size_t i = 0; i < ranking.RankedCount(); ++i) context.Print(ranking.RankingLine(i, kNameWidth));
}

// The dialog's twelve rows: date and points, or nothing for a result of
// 0.0 points and past the player's results.
void PrintResults(CliContext& context, const Ranking& ranking, const std::string& typedName) {
  const std::string name = FromTerminal(typedName);
  bool ranked = false;
  // The comparison is exact and takes place in the core's character set; the loop stops at the
  // first match.
  for (std::size_t i = 0; i < ranking.RankedCount() && !ranked; ++i) ranked = ranking.Entry(i).name == name;
  if (!ranked) throw CliError("There is no player named \"" + typedName + "\".");
  // The number of lines is fixed: a player with five results above 0.0 points gets five filled
  // lines and seven empty ones.
  for (std::size_t k = 0; k < Ranking::kCountedDays; ++k) {
    const std::string points = ranking.ResultPoints(name, k);
    context.Print(points == kNoPointsText ? std::string() : ranking.ResultDate(name, k) + "\t" + points);
  }
}

}  // namespace

void AddRankingCommand(CLI::App& app, CliContext& context) {
  CLI::App* command = app.add_subcommand(
      "ranking", "The ranking of all players over the competition days of the last twelve months");
  auto player = std::make_shared<std::string>();
  CLI::Option* playerOption =
      command->add_option("--player", *player, "Show the twelve best day results of the player with this name (first name, a blank, family name) instead")
          ->type_name("NAME");
  command->callback([&context, player, playerOption] {
    context.RunOnTables([&](Tables& tables) {
      const Ranking ranking(tables.Games(), tables.CompDays(), tables.Players());
      // Asks whether the option was given, not whether its text is empty, so an empty name is
      // still looked up as a name.
      if (playerOption->count() > 0) {
        PrintResults(context, ranking, *player);
      } else {
        PrintRanks(context, ranking);
      }
    });
  });
}

}  // namespace kelvaro
