// The commands that change the tables, at 100,000 and 1,000,000 games, each
// on a copy of the league: the rescoring of every game, the export and
// import of one competition day, and the backup taken before the import and
// the rescoring, with the check of a backup that lists and restores it.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "backups/backups.h"
#include "bench_data.h"
#include "records/tables.h"
#include "transfer/transfer_commands.h"
#include "validation/validation.h"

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

// The number of a new game: past the last record's and every number of its
// month in the table, which walks the game numbers of the whole table.
void NumberANewGame(benchmark::State& state) {
  const League& league = LeagueOf(static_cast<std::int32_t>(state.range(0)));
  const LeagueToday today;
  GameTable games(league.path);
  for (auto _ : state) benchmark::DoNotOptimize(games.NewGameNumber());
}

// The three tables copied whole, with the checksum and the active records of
// each counted on the way.
void BackUpTheTables(benchmark::State& state) {
  const League& league = LeagueOf(static_cast<std::int32_t>(state.range(0)));
  const std::string folder = ScratchCopyOf(league);
  for (auto _ : state) benchmark::DoNotOptimize(MakeBackup(folder, "backup"));
}

// What the list of backups costs for each one: its copies read again
// against the manifest and checked as tables.
void CheckABackup(benchmark::State& state) {
  const League& league = LeagueOf(static_cast<std::int32_t>(state.range(0)));
  const std::string folder = ScratchCopyOf(league);
  MakeBackup(folder, "backup");
  for (auto _ : state) {
    const std::vector<BackupInfo> backups = ListBackups(folder);
    if (backups.size() != 1 || !backups.front().Sound()) throw std::runtime_error("the backup is not sound");
  }
}

BENCHMARK(ValidateDatabaseOnACopy)->Apply(AtBothSizes);
BENCHMARK(BackUpTheTables)->Apply(AtBothSizes);
BENCHMARK(CheckABackup)->Apply(AtBothSizes);
BENCHMARK(ExportOneDay)->Apply(AtBothSizes);
BENCHMARK(ImportOneDay)->Apply(AtBothSizes);
BENCHMARK(NumberANewGame)->Apply(AtBothSizes);

}  // namespace
}  // namespace kelvaro
