#include "cli/day_command.h"

#include <CLI/CLI.hpp>
#include <memory>

#include "cli/cli_context.h"
#include "cli/record_lookup.h"
#include "export/game_fields.h"
#include "records/player_table.h"
#include "records/rounds.h"
#include "records/scoring.h"
#include "records/tables.h"
#include "stats/day_games.h"

namespace kelvaro {
namespace {

// Round (its number, or the text that names no round), player number, player's name, the ten frames, the third ball and
// the running totals, separated by tabs (the totals by blanks).
std::string GameLine(GameRecord game, const PlayerTable& players) {
  std::string line = RoundText(game.Round()) + "\t" + game.PlayerNumber() + "\t" + players.PlayerDisplayName(game.PlayerNumber());
  for (int frame = 1; frame <= 10; ++frame) line += "\t" + FrameField(game, frame);
  line += "\t" + ThirdBallField(game) + "\t";
  for (int frame = 1; frame <= 10; ++frame) line += (frame > 1 ? " " : "") + RunningTotal(game, frame);
  return line;
}

}  // namespace

void AddDayCommand(CLI::App& app, CliContext& context) {
  CLI::App* day = app.add_subcommand("day", "The games of one competition day by round and score, and its statistics");
  auto dayNumber = std::make_shared<std::string>();
  day->add_option("DAYNR", *dayNumber, "The competition day's number")->required();
  day->callback([&context, dayNumber] {
    context.RunOnTables([&](Tables& tables) {
      const DayGames games = LoadDayGames(tables.Games(), ExistingCompDay(tables.CompDays(), *dayNumber));
      for (const GameRecord& game : games.games) context.Print(GameLine(game, tables.Players()));
      context.Print("");
      for (const DayPlayerSummary& summary : games.summaries)
        context.Print(tables.Players().PlayerDisplayName(summary.playerNumber) + "\t" + DaySummaryLine(summary));
    });
  });
}

}  // namespace kelvaro
