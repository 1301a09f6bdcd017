#pragma once

#include <cstdint>

namespace kelvaro {

// A small pseudo-random generator (SplitMix64) whose sequence depends on
// nothing but its seed: the same on every platform and standard library, so
// that a synthetic league comes out byte for byte the same on every run.
class SyntheticRandom {
 public:
  explicit SyntheticRandom(std::uint64_t seed) : state_(seed) {}

  // A generator for one purpose of a league (players, calendar, games), so
  // that each part draws its own sequence and does not shift the others.
  static SyntheticRandom ForPurpose(std::uint64_t seed, std::uint64_t purpose) {
    SyntheticRandom mixer(seed ^ (purpose * 0xD1B54A32D192ED03ull));
    return SyntheticRandom(mixer.Next());
  }

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // 0 .. n - 1, for n > 0 (the bias of the remainder is far below anything
  // a synthetic league could show).
  std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>(Next() % n); }

  // Uniform in [0, 1), from the upper 53 bits.
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

  bool Chance(double p) { return Unit() < p; }

 private:
  std::uint64_t state_;
};

}  // namespace kelvaro
