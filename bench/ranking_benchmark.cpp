// The ranking of a whole league, at 100,000 and 1,000,000 games, beside
// ShapelibAllFieldsLoop over the same games (the generator writes the same
// games with or without the other two tables).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "generator/league_generator.h"
#include "ranking/ranking.h"

namespace kelvaro {
namespace {

// The league of `games` games, written once into the data folder.
std::string LeagueFolder(std::int32_t games) {
  LeagueParameters parameters;
  parameters.folder = std::string(KELVARO_BENCH_DATA) + "/league-" + std::to_string(games) + "-p1000-s1";
  parameters.games = games;
  parameters.players = 1000;
  parameters.seed = 1;
  parameters.overwrite = true;
  if (!std::filesystem::exists(parameters.folder + "/DATEN/PLAYER.DBF")) {
    std::filesystem::create_directories(parameters.folder);
    WriteLeague(parameters);
  }
  return parameters.folder + "/DATEN/";
}

void RankingOfTheLeague(benchmark::State& state) {
  const std::string folder = LeagueFolder(static_cast<std::int32_t>(state.range(0)));
  // The generator's league ends on its reference date: its last twelve
  // months are what the ranking counts.
  setenv("KELVARO_TODAY", "20240630", 1);
  PlayerTable players(folder + "PLAYER.DBF");
  CompDayTable days(folder + "COMPDAY.DBF");
  GameTable games(folder + "GAMES.DBF");
  for (auto _ : state) {
    const Ranking ranking(games, days, players);
    benchmark::DoNotOptimize(ranking.RankingLine(0, 45));
  }
  unsetenv("KELVARO_TODAY");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(RankingOfTheLeague)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kelvaro
