// The commands that change the tables, at 100,000 and 1,000,000 games, each
// on a copy of the league: the rescoring of every game, and the export and
// import of one competition day.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "app/tables.h"
#include "app/transfer_commands.h"
#include "app/validation.h"
#include "bench_data.h"

namespace kelvaro {
namespace {

// Every game of the league is correct: after the first iteration nothing is
// written, and every iteration reads and rescores every game. A copy made
// once serves every iteration.
void ValidateDatabaseOnACopy(benchmark::State& state) {
  const League& league = LeagueOf(static_cast<std::int32_t>(state.range(0)));
  GameTable games(ScratchCopyOf(league) + "/GAMES.DBF");
  for (auto _ : state) benchmark::DoNotOptimize(ValidateDatabase(games).corrected);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Check(const TransferOutcome& outcome) {
  if (!outcome.Succeeded()) throw std::runtime_error(outcome.message);
}

void ExportOneDay(benchmark::State& state) {
  const League& league = LeagueOf(static_cast<std::int32_t>(state.range(0)));
  const LeagueToday today;
  const std::string folder = ScratchCopyOf(league);
  Tables tables(folder);
  for (auto _ : state)
    Check(ExportCommand({league.day}, folder, tables.Players(), tables.CompDays(), tables.Games()));
}

// Each import adds the day's games with numbers of the league's last
// month, which hold only 9999 of them: every iteration starts from a fresh
// copy (not timed).
void ImportOneDay(benchmark::State& state) {
  const League& league = LeagueOf(static_cast<std::int32_t>(state.range(0)));
  const LeagueToday today;
  const std::string file = TransferFileOf(league);
  std::unique_ptr<Tables> tables;
  int games = 0;
  for (auto _ : state) {
    state.PauseTiming();
    tables.reset();
    tables = std::make_unique<Tables>(ScratchCopyOf(league));
    state.ResumeTiming();
    const TransferOutcome imported = ImportCommand(file, tables->Players(), tables->CompDays(), tables->Games());
    Check(imported);
    games = imported.counts.games;
  }
  state.counters["games"] = games;
}

BENCHMARK(ValidateDatabaseOnACopy)->Apply(AtBothSizes);
BENCHMARK(ExportOneDay)->Apply(AtBothSizes);
BENCHMARK(ImportOneDay)->Apply(AtBothSizes);

}  // namespace
}  // namespace kelvaro
