#include "ranking/round_points.h"

#include <algorithm>
#include <cmath>

namespace kelvaro {
namespace {

// Games of the round that share a score and a divisor.
struct Opponents {
  std::int16_t score;
  std::int32_t divisor;
  std::int64_t count;
};

// Highest score first.
bool ScoreAbove(const RoundGame& a, const RoundGame& b) {
  return a.score != b.score ? a.score > b.score : a.divisor < b.divisor;
}

}  // namespace

std::int32_t PairPoints(int diff, std::int32_t divisor) {
  const auto hundredfold = static_cast<std::int16_t>(diff * 100);
  // nearbyint rounds in the default mode: to nearest, halves to even.
  return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(hundredfold) / divisor));
}

std::vector<std::int64_t> RoundPoints(std::span<const RoundGame> games) {
  std::vector<RoundGame> sorted(games.begin(), games.end());
  std::sort(sorted.begin(), sorted.end(), ScoreAbove);
  std::vector<Opponents> groups;
  for (const RoundGame& game : sorted) {
    if (!groups.empty() && groups.back().score == game.score && groups.back().divisor == game.divisor) {
      ++groups.back().count;
    } else {
      groups.push_back({game.score, game.divisor, 1});
    }
  }

  // The sum for each distinct score, highest first.
  std::vector<std::pair<std::int16_t, std::int64_t>> sums;
  for (std::size_t first = 0; first < groups.size();) {
    const std::int16_t score = groups[first].score;
    std::size_t lower = first;
    while (lower < groups.size() && groups[lower].score == score) ++lower;
    std::int64_t sum = 0;
    for (std::size_t g = lower; g < groups.size(); ++g)
      sum += groups[g].count * PairPoints(score - groups[g].score, groups[g].divisor);
    sums.emplace_back(score, sum);
    first = lower;
  }

  std::vector<std::int64_t> points;
  points.reserve(games.size());
  for (const RoundGame& game : games) {
    const auto it = std::lower_bound(sums.begin(), sums.end(), game.score,
                                     [](const auto& entry, std::int16_t score) { return entry.first > score; });
    points.push_back(it->second);
  }
  return points;
}

}  // namespace kelvaro
