#include "growth_table.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <vector>

#include "bench_data.h"
#include "ranking/ranking.h"
#include "stats/player_stats.h"
#include "stats/top20.h"
#include "validation/validation.h"

namespace kelvaro {
namespace {

constexpr double kAllowedGrowth = 1.3;
constexpr int kRuns = 3;

// The best of a few runs of `work`, in seconds; `prepare` runs untimed
// before each.
double BestSeconds(const std::function<void()>& work, const std::function<void()>& prepare = [] {}) {
  double best = std::numeric_limits<double>::max();
  for (int run = 0; run < kRuns; ++run) {
    prepare();
    const auto start = std::chrono::steady_clock::now();
    work();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

struct Row {
  const char* label;
  const char* unit;
  std::vector<std::int32_t> sizes;
  std::function<double(std::int32_t size)> secondsAt;
};

// Each command is timed as the command line tool runs it: its tables are
// built (the games table loading its cache) and then walked. Without the
// building, a table that fits the cache would be measured without reading
// its file at all.
double ClubTop20(std::int32_t games) {
  const League& league = LeagueOf(games);
  return BestSeconds([&] {
    OpenLeague t(league);
    SelectTop20(t.games, t.players, t.days);
  });
}

double ClubRanking(std::int32_t games) {
  const League& league = LeagueOf(games);
  const LeagueToday today;
  return BestSeconds([&] {
    OpenLeague t(league);
    const Ranking ranking(t.games, t.days, t.players);
  });
}

double ClubStats(std::int32_t games) {
  const League& league = LeagueOf(games);
  return BestSeconds([&] {
    GameTable table(league.path);
    CollectPlayerStats(table, league.player);
  });
}

double ClubValidate(std::int32_t games) {
  const League& league = LeagueOf(games);
  const std::string wrong = OnePercentWrong(league);
  const std::string copy = ScratchCopyOf(league) + "/GAMES.DBF";
  return BestSeconds(
      [&] {
        GameTable table(copy);
        ValidateDatabase(table);
      },
      [&] { std::filesystem::copy_file(wrong, copy, std::filesystem::copy_options::overwrite_existing); });
}

double PlayerLoad(std::int32_t players, bool shuffled) {
  const std::string file = PlayersAlone(players, shuffled).folder + "/PLAYER.DBF";
  return BestSeconds([&] { PlayerTable table(file); });
}

// The C library hands freed memory back to the system by thresholds that
// earlier allocations move, so that in one process it does so after each run
// at one size and not at another; the next run at that size alone then pays
// for the system mapping the memory in anew (on a busy machine several
// microseconds a page: more than loading a player takes). Keeping freed
// memory for the next run measures every size alike.
void KeepFreedMemory() {
  constexpr int kLargestThreshold = 32 * 1024 * 1024;  // the most mallopt takes
  mallopt(M_MMAP_THRESHOLD, kLargestThreshold);
  mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
}

// Prints the row; returns false when a size misses the goal.
bool PrintRow(const Row& row) {
  std::printf("  %-32s", row.label);
  bool met = true;
  double first = 0;
  for (const std::int32_t size : row.sizes) {
    const double perItem = row.secondsAt(size) / size * 1e9;
    if (first == 0) first = perItem;
    const double growth = perItem / first;
    const bool ok = growth <= kAllowedGrowth;
    met = met && ok;
    std::printf("  %9d: %7.1f ns/%s (%.2f)%s", size, perItem, row.unit, growth, ok ? "" : " MISSED");
  }
  std::printf("\n");
  return met;
}

}  // namespace

bool PrintGrowthTable() {
  const std::vector<std::int32_t> games = {10'000, 100'000, 1'000'000};
  const std::vector<std::int32_t> players = {1'000, 16'000, 100'000};
  const Row gameRows[] = {
      {"SelectTop20", "game", games, ClubTop20},
      {"ranking", "game", games, ClubRanking},
      {"CollectPlayerStats", "game", games, ClubStats},
      {"Validate Database, 1 % wrong", "game", games, ClubValidate},
  };
  const Row loadRows[] = {
      {"PLAYER.DBF load, shuffled", "player", players, [](std::int32_t n) { return PlayerLoad(n, true); }},
      {"PLAYER.DBF load, in number order", "player", players, [](std::int32_t n) { return PlayerLoad(n, false); }},
  };
  std::printf("\nGrowth: time per game (per player for the loads, with the memory a run frees kept for the next), "
              "best of %d runs; goal: within %.0f %% of the smallest size\n", kRuns, (kAllowedGrowth - 1) * 100);
  bool met = true;
  for (const Row& row : gameRows) met = PrintRow(row) && met;
  KeepFreedMemory();  // for the rest of the process: the loads come last
  for (const Row& row : loadRows) met = PrintRow(row) && met;
  return met;
}

}  // namespace kelvaro
