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

}  // namespace kelvaro
