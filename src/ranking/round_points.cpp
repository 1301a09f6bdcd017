/*
 * Computes what each game of a round earns from the games below it. RoundPoints sorts a copy of
 * the games, merges equal (score, divisor) pairs into counted groups, sums once per distinct score
 * over the lower groups and then hands the sums out in the caller's order. The caller's table
 * carries the rounded quotients from one round to the next.
 */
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
  std::span<const std::int16_t> points;  // by difference, when all scores are valid
};

// Two scores in this range differ by at most kMaxDiff, so their difference is a valid index into a
// table row.
bool ValidScore(std::int16_t score) { return score >= 0 && score <= PairPointsTable::kMaxDiff; }

}  // namespace

std::int32_t PairPoints(int diff, std::int32_t divisor) {
  // 300 pins give 30000, which fits into 16 bits; from 328 on the value wraps, 32800 becoming
  // -32736. For divisor 8, a difference of 1 gives 12.5 and so 12, a difference of 3 gives 37.5
  // and so 38.
  const auto hundredfold = static_cast<std::int16_t>(diff * 100);
  // nearbyint rounds in the default mode: to nearest, halves to even.
  return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(hundredfold) / divisor));
}

std::span<const std::int16_t> PairPointsTable::Row(std::int32_t divisor) {
  const auto index = static_cast<std::size_t>(divisor);
  // Growing moves the inner vectors but not their elements, so spans handed out earlier stay
  // valid. RoundPoints relies on this while it collects rows for several divisors.
  if (index >= rows_.size()) rows_.resize(index + 1);
  std::vector<std::int16_t>& row = rows_[index];
  if (row.empty()) {
    row.resize(kMaxDiff + 1);
    for (int diff = 0; diff <= kMaxDiff; ++diff) row[diff] = static_cast<std::int16_t>(PairPoints(diff, divisor));
  }
  return row;
}

std::vector<std::int64_t> RoundPoints(std::span<const RoundGame> games, PairPointsTable& table) {
  std::vector<RoundGame> sorted(games.begin(), games.end());
  std::sort(sorted.begin(), sorted.end(), [](const RoundGame& a, const RoundGame& b) {
    return a.score != b.score ? a.score > b.score : a.divisor < b.divisor;
  });
  // A single score outside the range makes the whole round use PairPoints directly, since a
  // difference could then lie outside a row.
  const bool valid = std::all_of(sorted.begin(), sorted.end(), [](const RoundGame& g) { return ValidScore(g.score); });
  std::vector<Opponents> groups;
  for (const RoundGame& game : sorted) {
    if (!groups.empty() && groups.back().score == game.score && groups.back().divisor == game.divisor) {
      ++groups.back().count;
    } else {
      groups.push_back({game.score, game.divisor, 1, valid ? table.Row(game.divisor) : std::span<const std::int16_t>()});
    }
  }

  // The sum for each distinct score, highest first.
  std::vector<std::pair<std::int16_t, std::int64_t>> sums;
  // For (200, 1), twice (180, 2) and (150, 4), the score 200 gets 2 * 1000 + 1250 = 3250, 180 gets
  // 750 and 150 gets 0.
  for (std::size_t first = 0; first < groups.size();) {
    const std::int16_t score = groups[first].score;
    std::size_t lower = first;
    while (lower < groups.size() && groups[lower].score == score) ++lower;
    std::int64_t sum = 0;
    for (std::size_t g = lower; g < groups.size(); ++g) {
      const int diff = score - groups[g].score;
      sum += groups[g].count * (valid ? groups[g].points[diff] : PairPoints(diff, groups[g].divisor));
    }
    sums.emplace_back(score, sum);
    first = lower;
  }

  std::vector<std::int64_t> points;
  points.reserve(games.size());
  for (const RoundGame& game : games) {
    // The sums are in descending order and contain the score of every game, so the search always
    // finds an exact match.
    const auto it = std::lower_bound(sums.begin(), sums.end(), game.score,
                                     [](const auto& entry, std::int16_t score) { return entry.first > score; });
    points.push_back(it->second);
  }
  return points;
}

}  // namespace kelvaro
