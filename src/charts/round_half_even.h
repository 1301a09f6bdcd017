#pragma once

#include <cmath>

namespace kelvaro {

// The charts round to the nearest whole number, an exact half going to the
// even neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> 0).
inline int RoundHalfEven(double value) {
  const double down = std::floor(value);
  const double rest = value - down;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(down, 2.0) != 0.0)) return static_cast<int>(down) + 1;
  return static_cast<int>(down);
}

}  // namespace kelvaro
