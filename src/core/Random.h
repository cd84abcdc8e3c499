#pragma once

#include <cstdint>

#include "core/Clock.h"

namespace vorlane {

// The one pseudo-random generator all generators share. Each draw sets
// seed := seed * 134775813 + 1 (mod 2^32).
class Random {
 public:
  std::uint32_t seed = 0;

  // Integer draw 0..n-1: the high 32 bits of seed * n after the step; R(0) = 0.
  std::uint32_t R(std::uint32_t n);
  // Real draw in [0, 1): seed / 2^32 after the step.
  long double U();
  // seed := ((hour * 60 + minute) * 60 + second) * 1000 + millisecond.
  void reseed(Clock& clock);

 private:
  void step() { seed = seed * 134775813u + 1u; }
};

}  // namespace vorlane
