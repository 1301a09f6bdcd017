#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace kelvaro {

// The twelve best day results of one ranked player and their sum: all that
// the ranking shows of a player and ranks by. Days are the 0-based positions
// of the ranked days and come in increasing order. A day without points need
// not be added when it is ranked: the next Add or AddZeroDaysBefore adds the
// days passed over with 0 points, as if each had been added in turn.
class BestDays {
 public:
  static constexpr std::size_t kCounted = 12;

  struct Result {
    std::int32_t points;  // hundredths of a ranking point
    std::int32_t day;
  };

  // The result of `day`, after 0 points for the days passed over since the
  // last one added.
  void Add(std::int32_t day, std::int32_t points);
  // 0 points for each day from the one after the last added up to `day`
  // (excluded).
  void AddZeroDaysBefore(std::int32_t day);

  // Highest points first; of equal points the later day first.
  std::span<const Result> Results() const { return {kept_.data(), count_}; }
  // The sum of the results, held to the 32-bit range.
  std::int32_t Total() const;
  // A kept result below 0: days of 0 points passed over change the total
  // once they push it out, so such a player's days cannot wait.
  bool HoldsNegative() const { return count_ > 0 && kept_[count_ - 1].points < 0; }

 private:
  void Insert(std::int32_t day, std::int32_t points);

  std::array<Result, kCounted> kept_{};
  std::size_t count_ = 0;
  std::int64_t sum_ = 0;
  std::int32_t nextDay_ = 0;  // the first day not yet added
};

// Sums of points are kept in 64 bits; what is stored and compared is that
// value held to the 32-bit range of the points.
std::int32_t ClampedPoints(std::int64_t points);

}  // namespace kelvaro
