// The lists and the website of a whole league, at 100,000 and 1,000,000
// games: the CSV of every game and of every player's statistics (one walk
// over the games table each), and the whole website (one walk per kind of
// page) written into a folder beside the league.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "bench_data.h"
#include "csv/csv_lists.h"
#include "publish/website.h"

namespace kelvaro {
namespace {

void WriteList(benchmark::State& state, CsvList list) {
  const League& league = LeagueOf(static_cast<std::int32_t>(state.range(0)));
  const LeagueToday today;
  OpenLeague tables(league);
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::ostringstream out;
    WriteCsvList(list, LeagueTables{tables.players, tables.days, tables.games}, {}, out);
    bytes = out.str().size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void CsvOfEveryGame(benchmark::State& state) { WriteList(state, CsvList::Games); }
void CsvOfEveryPlayersStatistics(benchmark::State& state) { WriteList(state, CsvList::Stats); }

void WebsiteOfTheLeague(benchmark::State& state) {
  const League& league = LeagueOf(static_cast<std::int32_t>(state.range(0)));
  const LeagueToday today;
  OpenLeague tables(league);
  const std::filesystem::path folder = std::filesystem::path(league.folder).parent_path() / "website";
  WebsiteSummary summary;
  for (auto _ : state)
    summary = PublishWebsite(LeagueTables{tables.players, tables.days, tables.games}, folder,
                             WebsiteOptions{kDefaultSiteTitle, false, "30.06.2024", "12:00"});
  state.counters["dayPages"] = static_cast<double>(summary.dayPages);
  state.counters["playerPages"] = static_cast<double>(summary.playerPages);
}

BENCHMARK(CsvOfEveryGame)->Apply(AtBothSizes);
BENCHMARK(CsvOfEveryPlayersStatistics)->Apply(AtBothSizes);
BENCHMARK(WebsiteOfTheLeague)->Apply(AtBothSizes)->Iterations(3);

}  // namespace
}  // namespace kelvaro
