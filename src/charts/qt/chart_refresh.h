#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "base/qt/refresh_notice.h"

namespace kelvaro {

// How a chart window gets its figures anew when told that the games of a
// competition day changed: the new figures, or nothing when that day's
// games do not count in the chart. An empty function: the chart stays as
// it is.
template <typename Figures>
using ChartRefresh = std::function<std::optional<Figures>(std::int32_t compDayNumber)>;

// Puts the figures the refresh gives for that day in place of `figures`;
// false, leaving them as they are, when it gives none or is empty.
template <typename Figures>
bool RefreshFigures(const ChartRefresh<Figures>& refresh, std::int32_t compDayNumber, Figures& figures) {
  if (!refresh) return false;
  std::optional<Figures> fresh = refresh(compDayNumber);
  if (!fresh) return false;
  figures = std::move(*fresh);
  return true;
}

// The 8-character number of a competition day as the notice carries it.
inline std::string CompDayNumberText(std::int32_t compDayNumber) {
  char text[16];
  std::snprintf(text, sizeof text, "%08d", static_cast<int>(compDayNumber));
  return text;
}

}  // namespace kelvaro
