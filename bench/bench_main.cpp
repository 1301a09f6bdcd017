// kelvaro-bench: the benchmarks (Google Benchmark), the comparisons with
// their targets, and the peak memory and read calls of each case.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "bench_data.h"
#include "growth_table.h"
#include "memory_cases.h"
#include "target_report.h"

namespace {

// The exit status when the figures miss a target.
constexpr int kMissedTarget = 3;

// readlink writes no terminating zero, so the string is built from the returned length. argv[0] is
// only the fallback, as it may be relative or a bare name found through PATH.
std::string ProgramPath(const char* argv0) {
  char path[4096];
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string(argv0);
}

void PrintOwnOptions() {
  std::printf(
      "kelvaro-bench: the storage, statistics, ranking, rescoring and transfer benchmarks on leagues of\n"
      "100,000 and 1,000,000 games, beside shapelib and the floor, then the peak memory and read calls of each.\n"
      "  --data=DIR    folder for the generated leagues (default: %s)\n"
      "  --no-memory   leave out the memory and read-call figures\n"
      "  --growth      print only the growth table (time per game at 10,000 to 1,000,000 games)\n"
      "The exit status is 3 when a figure misses its target.\n"
      "Google Benchmark's options follow.\n\n",
      KELVARO_BENCH_DATA);
}

}  // namespace

int main(int argc, char** argv) {
  // Handled before anything else, so that this process prepares no league and runs no benchmark on
  // the way. With another number of arguments the option lands in rest and is rejected as
  // unrecognized below.
  if (argc == 7 && std::strcmp(argv[1], "--memory-case") == 0) {
    const std::string folder = argv[3];
    return kelvaro::RunMemoryCase(argv[2], {folder, folder + "/GAMES.DBF", 0, argv[4], argv[5]}, argv[6]);
  }

  bool memory = true;
  bool growthOnly = false;
  std::vector<char*> rest;
  // Starts at 0 because Initialize expects the program name as the first argument.
  for (int i = 0; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.starts_with("--data=")) {
      kelvaro::SetBenchDataFolder(argument.substr(7));
    } else if (argument == "--no-memory") {
      memory = false;
    } else if (argument == "--growth") {
      growthOnly = true;
    } else {
      // The option is passed on as well, so Google Benchmark prints its own help after this text
      // and exits.
      if (argument == "--help") PrintOwnOptions();
      rest.push_back(argv[i]);
    }
  }
  int restCount = static_cast<int>(rest.size());
  // Takes the options it knows out of rest and lowers restCount to match; whatever then remains
  // after the program name is unknown and ends the run with status 1.
  benchmark::Initialize(&restCount, rest.data());
  if (benchmark::ReportUnrecognizedArguments(restCount, rest.data())) return 1;

  try {
    if (growthOnly) return kelvaro::PrintGrowthTable() ? 0 : kMissedTarget;
    // Written (once) before anything is timed.
    kelvaro::LeagueOf(100'000);
    const kelvaro::League& large = kelvaro::LeagueOf(1'000'000);
    const kelvaro::League& federation = kelvaro::FederationLeague();
    kelvaro::FederationPlayersInOrder();
    kelvaro::TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bool met = kelvaro::PrintSpeedTargets(reporter);
    if (memory) {
      // The call stands to the left of &&, so the figures are printed even when an earlier target
      // was missed; the other way round, a false met would skip them.
      met = kelvaro::PrintMemoryFigures(ProgramPath(argv[0]), large) && met;
      met = kelvaro::PrintMemoryFigures(ProgramPath(argv[0]), federation) && met;
    }
    benchmark::Shutdown();
    return met ? 0 : kMissedTarget;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kelvaro-bench: %s\n", error.what());
    return 1;
  }
}
