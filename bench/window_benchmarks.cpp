// What the windows and charts compute before they show, at 100,000 and
// 1,000,000 games: the comparison of all players, a competition day's
// chart and games window, one player's development, and the game browser's
// search by a date pattern that finds a year's games. Each beside the
// progress it shows on the screen (the issue of commands that froze the
// window) tells which of them need a progress window.
#include <benchmark/benchmark.h>

#include "bench_data.h"
#include "charts/day_chart.h"
#include "charts/development_data.h"
#include "charts/player_comparison.h"
#include "stats/day_games.h"
#include "stats/game_search.h"

namespace kelvaro {
namespace {

void ComparisonOfAllPlayers(benchmark::State& state) {
  OpenLeague t(LeagueOf(static_cast<std::int32_t>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(LayOutComparison(BuildComparisonRows(t.games), t.players).rows.size());
}

// Every game is looked at for the players' earlier days.
void ChartOfOneDay(benchmark::State& state) {
  const League& league = LeagueOf(static_cast<std::int32_t>(state.range(0)));
  OpenLeague t(league);
  const std::string date = t.days.CompDayDate(league.day);
  for (auto _ : state) benchmark::DoNotOptimize(BuildDayChart(t.games, t.days, league.day, date).PageCount());
}

void GamesOfOneDay(benchmark::State& state) {
  const League& league = LeagueOf(static_cast<std::int32_t>(state.range(0)));
  OpenLeague t(league);
  for (auto _ : state) benchmark::DoNotOptimize(LoadDayGames(t.games, league.day).games.Count());
}

void DevelopmentOfOnePlayer(benchmark::State& state) {
  const League& league = LeagueOf(static_cast<std::int32_t>(state.range(0)));
  OpenLeague t(league);
  for (auto _ : state) benchmark::DoNotOptimize(DevelopmentData::Build(t.games, t.days, league.player).Count());
}

// The last full year of the league: about 69,000 games at 1,000,000.
void GameSearchByDate(benchmark::State& state) {
  OpenLeague t(LeagueOf(static_cast<std::int32_t>(state.range(0))));
  GameSearch search;
  search.datePattern = "*.*.2023";
  std::size_t found = 0;
  for (auto _ : state) benchmark::DoNotOptimize(found = FindGames(t.games, t.days, search).size());
  state.counters["games"] = static_cast<double>(found);
}

BENCHMARK(ComparisonOfAllPlayers)->Apply(AtBothSizes);
BENCHMARK(ChartOfOneDay)->Apply(AtBothSizes);
BENCHMARK(GamesOfOneDay)->Apply(AtBothSizes);
BENCHMARK(DevelopmentOfOnePlayer)->Apply(AtBothSizes);
BENCHMARK(GameSearchByDate)->Apply(AtBothSizes);

}  // namespace
}  // namespace kelvaro
