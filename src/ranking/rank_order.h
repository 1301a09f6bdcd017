#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace kelvaro {

// The ranking totals of all players in descending order, so that a
// player's rank (1 + the number of greater totals) is a binary search and a
// day that changes a few totals costs one pass, not a sort of them all.
class RankOrder {
 public:
  // `players` totals of 0.
  explicit RankOrder(std::size_t players) : sorted_(players, 0) {}

  std::int32_t RankOf(std::int32_t total) const;
  // Each pair replaces one total (the first, which must be held) by another.
  void Replace(const std::vector<std::pair<std::int32_t, std::int32_t>>& changes);

 private:
  std::vector<std::int32_t> sorted_;
  // Buffers of Replace, kept between calls.
  std::vector<std::int32_t> next_, removed_, added_, onlyRemoved_, onlyAdded_;
};

}  // namespace kelvaro
