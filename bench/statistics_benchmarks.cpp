// The statistics over a whole league, at 100,000 and 1,000,000 games:
// one player's statistics beside ShapelibOneFieldScanOnePlayer, the Top 20
// beside ShapelibAllFieldsLoop, over the same games file.
#include <benchmark/benchmark.h>

#include "bench_data.h"
#include "stats/player_stats.h"
#include "stats/top20.h"

namespace kelvaro {
namespace {

// The table is built once, outside the timed loop, so its construction is not part of the time.
void PlayerStatsOf(benchmark::State& state, const League& league) {
  GameTable games(league.path);
  std::int32_t counted = 0;
  // The count is assigned inside the loop so that it can be reported afterwards as a counter.
  for (auto _ : state) benchmark::DoNotOptimize(counted = CollectPlayerStats(games, league.player).games);
  state.counters["games"] = static_cast<double>(counted);
  // Items are all records of the league, not the player's games: 10 iterations over 1,000,000
  // records make 10,000,000 items.
  state.SetItemsProcessed(state.iterations() * league.records);
}

void Top20Of(benchmark::State& state, const League& league) {
  OpenLeague t(league);
  // Count() only gives the optimizer a result it has to keep.
  for (auto _ : state) benchmark::DoNotOptimize(SelectTop20(t.games, t.players, t.days).Count());
  state.SetItemsProcessed(state.iterations() * league.records);
}

void CollectPlayerStatsOnePlayer(benchmark::State& state) {
  PlayerStatsOf(state, LeagueOf(static_cast<std::int32_t>(state.range(0))));
}

void SelectTop20OfTheLeague(benchmark::State& state) {
  Top20Of(state, LeagueOf(static_cast<std::int32_t>(state.range(0))));
}

// Beside FederationShapelibAllFieldsLoop.
void FederationCollectPlayerStats(benchmark::State& state) { PlayerStatsOf(state, FederationLeague()); }
void FederationSelectTop20(benchmark::State& state) { Top20Of(state, FederationLeague()); }

// The function names registered here are the keys target_report.cpp looks times up by. After a
// renaming its comparison would be left out without a message.
BENCHMARK(CollectPlayerStatsOnePlayer)->Apply(AtBothSizes);
BENCHMARK(SelectTop20OfTheLeague)->Apply(AtBothSizes);
BENCHMARK(FederationCollectPlayerStats)->Apply(Federation);
BENCHMARK(FederationSelectTop20)->Apply(Federation);

}  // namespace
}  // namespace kelvaro
