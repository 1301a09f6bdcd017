#include "ranking/best_days.h"

#include <algorithm>
#include <limits>

namespace kelvaro {

void BestDays::Add(std::int32_t day, std::int32_t points) {
  AddZeroDaysBefore(day);
  Insert(day, points);
  nextDay_ = day + 1;
}

void BestDays::AddZeroDaysBefore(std::int32_t day) {
  // Of a run of equal results only the latest twelve can be kept: each of
  // them goes in front of the earlier ones.
  const std::int32_t first = std::max<std::int32_t>(nextDay_, day - static_cast<std::int32_t>(kCounted));
  for (std::int32_t d = first; d < day; ++d) Insert(d, 0);
  nextDay_ = std::max(nextDay_, day);
}

void BestDays::Insert(std::int32_t day, std::int32_t points) {
  // A later day goes in front of equal points.
  std::size_t at = 0;
  while (at < count_ && kept_[at].points > points) ++at;
  if (at == kCounted) return;
  if (count_ == kCounted) {
    sum_ -= kept_[kCounted - 1].points;
  } else {
    ++count_;
  }
  std::move_backward(kept_.begin() + static_cast<std::ptrdiff_t>(at), kept_.begin() + static_cast<std::ptrdiff_t>(count_ - 1),
                     kept_.begin() + static_cast<std::ptrdiff_t>(count_));
  kept_[at] = {points, day};
  sum_ += points;
}

std::int32_t BestDays::Total() const { return ClampedPoints(sum_); }

std::int32_t ClampedPoints(std::int64_t points) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(points, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace kelvaro
