// The storage benchmarks, at 100,000 and 1,000,000 games, beside shapelib
// and the floor on the same files. Times are wall-clock.
#include <benchmark/benchmark.h>

#include "bench_data.h"
#include "scans.h"

namespace kelvaro {
namespace {

const GamesFile& FileOf(const benchmark::State& state) {
  return GamesFileOf(static_cast<std::int32_t>(state.range(0)));
}

void PerRecord(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Building the table: validating the file and loading the first 16000
// records into the cache.
void DbfTableConstruction(benchmark::State& state) {
  const GamesFile& file = FileOf(state);
  for (auto _ : state) {
    DbfTable table(file.path);
    benchmark::DoNotOptimize(table.RecordCount());
  }
}

void FindNextLoopOnePlayer(benchmark::State& state) {
  const GamesFile& file = FileOf(state);
  DbfTable table(file.path);
  std::int64_t matches = 0;
  for (auto _ : state) benchmark::DoNotOptimize(matches = FindNextLoop(table, file.player));
  state.counters["matches"] = static_cast<double>(matches);
  PerRecord(state);
}

void ReadRecordEveryRecord(benchmark::State& state) {
  const GamesFile& file = FileOf(state);
  DbfTable table(file.path);
  for (auto _ : state) benchmark::DoNotOptimize(ReadEveryRecord(table));
  PerRecord(state);
}

void ComputeScoreEveryGame(benchmark::State& state) {
  std::vector<GameRecord> games = LoadGames(FileOf(state).path);
  for (auto _ : state) benchmark::DoNotOptimize(ScoreEveryGame(games));
  PerRecord(state);
}

void ShapelibOneFieldScanOnePlayer(benchmark::State& state) {
  const GamesFile& file = FileOf(state);
  std::int64_t matches = 0;
  for (auto _ : state) benchmark::DoNotOptimize(matches = ShapelibOneFieldScan(file.path, file.player));
  state.counters["matches"] = static_cast<double>(matches);
  PerRecord(state);
}

void ShapelibAllFieldsLoop(benchmark::State& state) {
  const GamesFile& file = FileOf(state);
  for (auto _ : state) benchmark::DoNotOptimize(ShapelibAllFields(file.path));
  PerRecord(state);
}

void FloorReadFileAndCompare(benchmark::State& state) {
  const GamesFile& file = FileOf(state);
  std::vector<char> buffer;
  std::int64_t matches = FloorScan(file.path, file.player, buffer);  // sizes the buffer once
  for (auto _ : state) benchmark::DoNotOptimize(matches = FloorScan(file.path, file.player, buffer));
  state.counters["matches"] = static_cast<double>(matches);
  PerRecord(state);
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(DbfTableConstruction)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(FindNextLoopOnePlayer)->Apply(Sizes);
BENCHMARK(ShapelibOneFieldScanOnePlayer)->Apply(Sizes);
BENCHMARK(FloorReadFileAndCompare)->Apply(Sizes);
BENCHMARK(ReadRecordEveryRecord)->Apply(Sizes);
BENCHMARK(ShapelibAllFieldsLoop)->Apply(Sizes);
BENCHMARK(ComputeScoreEveryGame)->Apply(Sizes);

}  // namespace
}  // namespace kelvaro
