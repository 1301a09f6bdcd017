/*
 * Collects the times of the benchmark runs and judges them against fixed ratios and limits.
 * ReportRuns keeps the best time of each benchmark under the key "function/arguments" while the
 * console output goes on as usual. PrintSpeedTargets must come after the runs, as it looks those
 * keys up, prints each comparison and then has the federation goals printed. A comparison with a
 * missing time is left out and does not count as missed, so a filtered run can still succeed.
 */
#include "target_report.h"

#include <algorithm>
#include <cstdio>

namespace kelvaro {
namespace {

// Each row sets one of the two limits and leaves the other at 0. A faster above 0 selects the
// first kind of test.
struct Comparison {
  const char* ours;
  const char* ourLabel;
  const char* other;
  const char* otherLabel;
  // The target at 1,000,000 records: ours at least `faster` times faster,
  // or at most `slower` times slower.
  double faster;
  // Used only when faster is 0.
  double slower;
};

// The names must equal those of the registered benchmark functions, because they are looked up as
// text.
constexpr Comparison kComparisons[] = {
    {"FindNextLoopOnePlayer", "FindNext loop", "ShapelibOneFieldScanOnePlayer", "shapelib one-field scan", 3, 0},
    {"FindNextLoopOnePlayer", "FindNext loop", "FloorReadFileAndCompare", "floor (read + memcmp)", 0, 2},
    {"ReadRecordEveryRecord", "ReadRecord of every record", "ShapelibAllFieldsLoop", "shapelib all-fields loop", 2, 0},
    {"RankingOfTheLeague", "ranking of the league", "ShapelibAllFieldsLoop", "shapelib all-fields loop", 1, 0},
    {"SelectTop20OfTheLeague", "SelectTop20", "ShapelibAllFieldsLoop", "shapelib all-fields loop", 1, 0},
    {"CollectPlayerStatsOnePlayer", "CollectPlayerStats, one player", "ShapelibOneFieldScanOnePlayer",
     "shapelib one-field scan", 1, 0},
};

// The goals on the federation league: ours at most `share` times the time
// of the other (shapelib's loop, or the same work on ordered players).
struct FederationGoal {
  const char* ours;
  const char* ourLabel;
  const char* other;
  const char* otherLabel;
  // A share below 1 asks for ours to be faster, and one above 1 allows it to be slower: 0.25 means
  // a quarter of the other's time, 1.5 half as much again.
  double share;
};

constexpr FederationGoal kFederationGoals[] = {
    {"FederationRanking", "ranking", "FederationShapelibAllFieldsLoop", "shapelib all-fields loop", 0.5},
    {"FederationSelectTop20", "SelectTop20", "FederationShapelibAllFieldsLoop", "shapelib all-fields loop", 0.25},
    {"FederationPlayersShuffled", "players, shuffled records", "FederationPlayersInNumberOrder",
     "players in number order", 1.5},
};

// Validate Database on the federation with one game in a hundred wrong.
constexpr const char* kFederationValidate = "FederationValidateOnePercentWrong";
// In seconds, like the times the reporter keeps. The output multiplies both by 1e3.
constexpr double kFederationValidateSeconds = 0.3;

bool PrintFederationGoals(const TargetReporter& reporter) {
  bool met = true;
  bool header = false;
  // The heading is printed with the first goal that has its times, so that a run without
  // federation benchmarks shows no empty section.
  auto printHeader = [&] {
    if (!header) std::printf("\nThe federation league (16,666 shuffled players, 1,000,000 games, 1,008 ranked days):\n");
    header = true;
  };
  for (const FederationGoal& goal : kFederationGoals) {
    // The slash belongs to the key even when a benchmark has no arguments, since ReportRuns puts
    // it in regardless.
    const auto ours = reporter.Seconds(std::string(goal.ours) + "/");
    const auto other = reporter.Seconds(std::string(goal.other) + "/");
    if (!ours || !other) continue;
    printHeader();
    // With 200 ms against 500 ms the share is 0.40, which meets a goal of 0.5 and misses one of
    // 0.25.
    const double share = *ours / *other;
    const bool ok = share <= goal.share;
    std::printf("    %-26s %9.2f ms  vs %-25s %9.2f ms: %.2f times the time (goal: at most %.2f) %s\n", goal.ourLabel,
                *ours * 1e3, goal.otherLabel, *other * 1e3, share, goal.share, ok ? "met" : "MISSED");
    met = met && ok;
  }
  if (const auto validate = reporter.Seconds(std::string(kFederationValidate) + "/")) {
    printHeader();
    const bool ok = *validate <= kFederationValidateSeconds;
    std::printf("    %-26s %9.2f ms  (goal: at most %.0f ms) %s\n", "Validate Database, 1 % wrong", *validate * 1e3,
                kFederationValidateSeconds * 1e3, ok ? "met" : "MISSED");
    met = met && ok;
  }
  return met;
}

}  // namespace

void TargetReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    // Only real measurements count. Means, medians and other aggregates arrive here as runs too
    // and would distort the best time.
    if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
    const std::string name = run.run_name.function_name + "/" + run.run_name.args;
    // The accumulated time covers all iterations of the run: 2 s over 10 iterations are 0.2 s
    // each.
    const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
    const auto [it, added] = seconds_.emplace(name, seconds);
    // Repetitions share one key, and the fastest stays.
    if (!added) it->second = std::min(it->second, seconds);
  }
  // The base class prints the usual console lines, which would be lost without this call.
  ConsoleReporter::ReportRuns(runs);
}

// Empty when no usable run was recorded under exactly this name.
std::optional<double> TargetReporter::Seconds(const std::string& name) const {
  const auto it = seconds_.find(name);
  return it == seconds_.end() ? std::nullopt : std::optional<double>(it->second);
}

bool PrintSpeedTargets(const TargetReporter& reporter) {
  bool met = true;
  std::printf("\nSpeed against shapelib and the floor (wall-clock, best of the repetitions):\n");
  // Kept as text because the size is part of the key: "SelectTop20OfTheLeague/100000".
  for (const char* records : {"100000", "1000000"}) {
    // The smaller size is printed for information only; its ratios never change the result.
    const bool targetSize = std::string(records) == "1000000";
    std::printf("  at %s records:\n", records);
    for (const Comparison& c : kComparisons) {
      const auto ours = reporter.Seconds(std::string(c.ours) + "/" + records);
      const auto other = reporter.Seconds(std::string(c.other) + "/" + records);
      if (!ours || !other) continue;
      std::printf("    %-30s %9.2f ms  vs %-25s %9.2f ms: ", c.ourLabel, *ours * 1e3, c.otherLabel, *other * 1e3);
      // How many times faster ours is; its inverse is how many times slower. 100 ms against 350 ms
      // gives 3.5 and meets "at least 3", while 20 ms against 12 ms gives 0.6, or 1.67 times the
      // time, and meets "at most 2".
      const double ratio = *other / *ours;
      const bool ok = c.faster > 0 ? ratio >= c.faster : 1 / ratio <= c.slower;
      if (c.faster > 0) {
        std::printf("%.1f times faster", ratio);
        if (targetSize) std::printf(" (target: at least %.0f) %s", c.faster, ok ? "met" : "MISSED");
      } else {
        std::printf("%.2f times the time", 1 / ratio);
        if (targetSize) std::printf(" (target: at most %.0f) %s", c.slower, ok ? "met" : "MISSED");
      }
      std::printf("\n");
      if (targetSize) met = met && ok;
    }
  }
  // The call stands before met so that the federation goals are printed even after a missed
  // target; the other way round && would skip them.
  return PrintFederationGoals(reporter) && met;
}

}  // namespace kelvaro
