// On the federation league (16,666 players in a shuffled record order,
// 1,000,000 games, 1,008 days in the ranked year): shapelib's all-fields
// loop over its games file, which its ranking and Top 20 stand beside (in
// ranking_benchmark.cpp and statistics_benchmarks.cpp); the player list
// loaded from the shuffled and from the ordered PLAYER.DBF; Validate
// Database with one game in a hundred wrong.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_data.h"
#include "records/player_table.h"
#include "scans.h"
#include "validation/validation.h"

namespace kelvaro {
namespace {

void PerGame(benchmark::State& state, const League& league) {
  state.SetItemsProcessed(state.iterations() * league.records);
}

void FederationShapelibAllFieldsLoop(benchmark::State& state) {
  const League& league = FederationLeague();
  for (auto _ : state) benchmark::DoNotOptimize(ShapelibAllFields(league.path));
  PerGame(state, league);
}

void FederationPlayersShuffled(benchmark::State& state) {
  const std::string file = FederationLeague().folder + "/PLAYER.DBF";
  for (auto _ : state) benchmark::DoNotOptimize(PlayerTable(file).Count());
}

void FederationPlayersInNumberOrder(benchmark::State& state) {
  const std::string file = FederationPlayersInOrder().folder + "/PLAYER.DBF";
  for (auto _ : state) benchmark::DoNotOptimize(PlayerTable(file).Count());
}

// Every iteration validates a fresh copy of the games in which every
// hundredth game carries a wrong score (the copy is not timed).
void FederationValidateOnePercentWrong(benchmark::State& state) {
  const League& league = FederationLeague();
  const std::string wrong = OnePercentWrong(league);
  const std::string copy = ScratchCopyOf(league) + "/GAMES.DBF";
  std::int32_t corrected = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::copy_file(wrong, copy, std::filesystem::copy_options::overwrite_existing);
    GameTable games(copy);
    state.ResumeTiming();
    benchmark::DoNotOptimize(corrected = ValidateDatabase(games).corrected);
  }
  state.counters["corrected"] = corrected;
  PerGame(state, league);
}

BENCHMARK(FederationShapelibAllFieldsLoop)->Apply(Federation);
BENCHMARK(FederationPlayersShuffled)->Apply(Federation);
BENCHMARK(FederationPlayersInNumberOrder)->Apply(Federation);
BENCHMARK(FederationValidateOnePercentWrong)->Apply(Federation);

}  // namespace
}  // namespace kelvaro
