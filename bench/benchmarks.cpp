// The storage benchmarks, at 100,000 and 1,000,000 games, beside shapelib
// and the floor on the same files. Times are wall-clock.
#include <benchmark/benchmark.h>

#include "bench_data.h"
#include "scans.h"

namespace kelvaro {
namespace {

// The benchmark's argument is the number of games. main has prepared both sizes before the run, so
// this is a lookup and the timings include no writing of a league.
const League& FileOf(const benchmark::State& state) {
  return LeagueOf(static_cast<std::int32_t>(state.range(0)));
}

// To be called after the loop, when the iteration count is final: 20 iterations at 100,000 games
// make 2,000,000 items, from which the library works out the rate per second.
void PerRecord(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Building the table: validating the file and loading the first 16000
// records into the cache.
void DbfTableConstruction(benchmark::State& state) {
  const League& file = FileOf(state);
  for (auto _ : state) {
    // Declared inside the loop, so destroying the table is timed along with building it.
    DbfTable table(file.path);
    benchmark::DoNotOptimize(table.RecordCount());
  }
}

void FindNextLoopOnePlayer(benchmark::State& state) {
  const League& file = FileOf(state);
  // Built once outside the loop, so its construction is not timed and every iteration works on the
  // same table object.
  DbfTable table(file.path);
  std::int64_t matches = 0;
  for (auto _ : state) benchmark::DoNotOptimize(matches = FindNextLoop(table, file.player));
  // The shapelib and floor scans report the same counter for the same file and player, so the
  // results can be compared as well as the times.
  state.counters["matches"] = static_cast<double>(matches);
  PerRecord(state);
}

void ReadRecordEveryRecord(benchmark::State& state) {
  const League& file = FileOf(state);
  DbfTable table(file.path);
  for (auto _ : state) benchmark::DoNotOptimize(ReadEveryRecord(table));
  PerRecord(state);
}

void ComputeScoreEveryGame(benchmark::State& state) {
  // Loaded before the loop, so the scoring is timed without the reading of the file.
  std::vector<GameRecord> games = LoadGames(FileOf(state).path);
  for (auto _ : state) benchmark::DoNotOptimize(ScoreEveryGame(games));
  PerRecord(state);
}

void ShapelibOneFieldScanOnePlayer(benchmark::State& state) {
  const League& file = FileOf(state);
  std::int64_t matches = 0;
  for (auto _ : state) benchmark::DoNotOptimize(matches = ShapelibOneFieldScan(file.path, file.player));
  state.counters["matches"] = static_cast<double>(matches);
  PerRecord(state);
}

void ShapelibAllFieldsLoop(benchmark::State& state) {
  const League& file = FileOf(state);
  for (auto _ : state) benchmark::DoNotOptimize(ShapelibAllFields(file.path));
  PerRecord(state);
}

void FloorReadFileAndCompare(benchmark::State& state) {
  const League& file = FileOf(state);
  std::vector<char> buffer;
  std::int64_t matches = FloorScan(file.path, file.player, buffer);  // sizes the buffer once
  for (auto _ : state) benchmark::DoNotOptimize(matches = FloorScan(file.path, file.player, buffer));
  state.counters["matches"] = static_cast<double>(matches);
  PerRecord(state);
}

// Unit has to follow Apply: AtBothSizes sets milliseconds, and the later call wins.
BENCHMARK(DbfTableConstruction)->Apply(AtBothSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(FindNextLoopOnePlayer)->Apply(AtBothSizes);
BENCHMARK(ShapelibOneFieldScanOnePlayer)->Apply(AtBothSizes);
BENCHMARK(FloorReadFileAndCompare)->Apply(AtBothSizes);
BENCHMARK(ReadRecordEveryRecord)->Apply(AtBothSizes);
BENCHMARK(ShapelibAllFieldsLoop)->Apply(AtBothSizes);
BENCHMARK(ComputeScoreEveryGame)->Apply(AtBothSizes);

}  // namespace
}  // namespace kelvaro
