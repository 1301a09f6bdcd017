#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace kelvaro {

// Google Benchmark's console output, keeping the wall-clock time of every
// run by name, so that the comparisons with the targets can follow it.
class TargetReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;

  // Seconds per iteration of "Function/argument" (the best of its
  // repetitions), when it ran.
  std::optional<double> Seconds(const std::string& name) const;

 private:
  std::map<std::string, double> seconds_;
};

// Prints each comparison of our loops with shapelib and the floor at both
// sizes, and at 1,000,000 records whether its target is met. Returns false
// when a target that could be checked is missed.
bool PrintSpeedTargets(const TargetReporter& reporter);

}  // namespace kelvaro
