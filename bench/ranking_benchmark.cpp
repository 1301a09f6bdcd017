// The ranking of a whole league, at 100,000 and 1,000,000 games, beside
// ShapelibAllFieldsLoop over the same games file; the same on the federation.
#include <benchmark/benchmark.h>

#include "bench_data.h"
#include "ranking/ranking.h"

namespace kelvaro {
namespace {

void RankLeague(benchmark::State& state, const League& league) {
  const LeagueToday today;
  OpenLeague t(league);
  for (auto _ : state) {
    const Ranking ranking(t.games, t.days, t.players);
    benchmark::DoNotOptimize(ranking.RankingLine(0, 45));
  }
  state.SetItemsProcessed(state.iterations() * league.records);
}

void RankingOfTheLeague(benchmark::State& state) {
  RankLeague(state, LeagueOf(static_cast<std::int32_t>(state.range(0))));
}

// Beside FederationShapelibAllFieldsLoop.
void FederationRanking(benchmark::State& state) { RankLeague(state, FederationLeague()); }

BENCHMARK(RankingOfTheLeague)->Apply(AtBothSizes);
BENCHMARK(FederationRanking)->Apply(Federation);

}  // namespace
}  // namespace kelvaro
