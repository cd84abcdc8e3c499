#pragma once

#include <cstdint>

#include "core/Random.h"

namespace vorlane {

// Arithmetic of the point loops, inline so that their reals stay in the x87 registers (a call
// would spill them to memory at every point).

// Round to nearest, halves to even (the x87 unit's rounding, as rnd does). NaN and values
// beyond the 64-bit range give INT64_MIN, which every bounds test of a pixel refuses.
inline std::int64_t pixelRound(long double v) {
  std::int64_t r;
  asm("fistpll %0" : "=m"(r) : "t"(v) : "st");
  return r;
}

// An extended real held as two doubles whose sum is exactly that real (any real of the double
// range: the high part has 53 of its 64 significant bits, the low part the rest). The point
// loops hold their coefficient tables so: the x87 unit loads such a value with two plain
// 64-bit loads and an add, where a 10-byte load is microcoded and several times slower. The
// constructor is out of line, so the compiler cannot fold the parts back into 10-byte
// constants.
struct SplitReal {
  double high = 0, low = 0;
  SplitReal() = default;
  SplitReal(long double v);  // NOLINT: a table of reals converts to split reals
  long double value() const { return static_cast<long double>(high) + low; }
};

// The next seed of the shared generator: the step every draw of Random makes. The real draw
// of that step is seed / 2^32.
inline std::uint32_t nextSeed(Random& random) {
  random.seed = random.seed * 134775813u + 1u;
  return random.seed;
}

// A threshold t of the real draw r = seed / 2^32, decided on the seed itself (exactly the
// same answers, without converting the seed to a real): r < t, r > t; neither when r = t.
class SeedThreshold {
 public:
  explicit SeedThreshold(long double t);
  bool below(std::uint32_t seed) const { return seed < under_; }
  bool above(std::uint32_t seed) const { return seed > over_; }

 private:
  std::int64_t under_;  // r < t exactly when seed < under_
  std::int64_t over_;   // r > t exactly when seed > over_
};

// The three thresholds against which the maps of a system are chosen.
struct MapThresholds {
  SeedThreshold t0, t1, t2;
  MapThresholds(long double p0, long double p1, long double p2) : t0(p0), t1(p1), t2(p2) {}
};

}  // namespace vorlane
