#pragma once

#include <cstdint>
#include <functional>

namespace kelvaro {

// How far a walk over the records of a table is: `done` of `total`
// records. Long computations report it now and then, so that a window can
// show how far they are and repaint meanwhile; an empty function: nobody
// asks.
using WalkProgress = std::function<void(std::int32_t done, std::int32_t total)>;

// Reports every 4096th record, and the last one.
inline void ReportWalk(const WalkProgress& progress, std::int32_t index, std::int32_t total) {
  constexpr std::int32_t kEvery = 4096;
  if (progress && (index % kEvery == 0 || index + 1 == total)) progress(index + 1, total);
}

// Parts `first` … `first` + `count` − 1 of `parts` equal parts of a
// longer work, for one walk (or a few) of several: its progress becomes
// that share of the whole, so that one bar goes once from start to end over
// all of them. Empty when nobody asks.
inline WalkProgress PartOf(const WalkProgress& whole, std::int32_t first, std::int32_t parts, std::int32_t count = 1) {
  if (!whole) return {};
  return [whole, first, parts, count](std::int32_t done, std::int32_t total) {
    constexpr std::int64_t kPart = 1000;
    const std::int64_t share = total > 0 ? std::int64_t{done} * kPart * count / total : kPart * count;
    whole(static_cast<std::int32_t>(first * kPart + share), static_cast<std::int32_t>(parts * kPart));
  };
}

}  // namespace kelvaro
