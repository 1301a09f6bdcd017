#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kelvaro {

// One game of a round as the pair points see it: its score and the divisor
// that beating it stands for (the current rank of its player, at least 1).
struct RoundGame {
  std::int16_t score = 0;
  std::int32_t divisor = 1;
};

// The points, in hundredths, for beating a game by `diff` pins whose player
// stands for `divisor`: diff * 100 as a 16-bit integer, divided in floating
// point and rounded to the nearest integer, halves to the even neighbour.
std::int32_t PairPoints(int diff, std::int32_t divisor);

// PairPoints for the differences of valid scores (0 to 300), kept per
// divisor once it was first needed: a ranking asks for the same few
// thousand values millions of times.
class PairPointsTable {
 public:
  static constexpr int kMaxDiff = 300;

  // PairPoints (d, divisor) for d = 0 ... kMaxDiff.
  std::span<const std::int16_t> Row(std::int32_t divisor);

 private:
  std::vector<std::vector<std::int16_t>> rows_;  // by divisor
};

// For each game of a round (same order as `games`), the sum of PairPoints
// over every game of the round with a lower score. Equal scores give each
// other nothing, so the sum depends only on the game's own score; it is
// computed once per distinct score over the distinct (score, divisor)
// pairs below it, which keeps a large round linear in its games.
std::vector<std::int64_t> RoundPoints(std::span<const RoundGame> games, PairPointsTable& table);

}  // namespace kelvaro
