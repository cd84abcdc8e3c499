// The phoenix orbit with its shortcut against the plain definition.
#include "fractals/PhoenixKernel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace vorlane {
namespace {

bool sameBits(long double a, long double b) {
  return std::memcmp(&a, &b, 10) == 0;
}

void expectMatches(long double zx, long double zy, long double p, long double q, int limit) {
  const PhoenixOrbit fast = phoenixOrbitWithShortcut(zx, zy, p, q, limit);
  const PhoenixOrbit plain = phoenixOrbit(zx, zy, p, q, limit);
  ASSERT_EQ(fast.n, plain.n) << (double)zx << " " << (double)zy << " " << (double)p << " "
                             << (double)q << " limit " << limit;
  ASSERT_TRUE(sameBits(fast.zx, plain.zx) && sameBits(fast.zy, plain.zy) &&
              sameBits(fast.px, plain.px) && sameBits(fast.x2, plain.x2) &&
              sameBits(fast.y2, plain.y2))
      << (double)p << " " << (double)q;
}

// The parameter plane (interior points settle into cycles at various counts) and the classic
// phoenix picture, at limits around the look's period and far beyond.
TEST(PhoenixKernel, MatchesThePlainLoopOverWindowsAndLimits) {
  for (int limit : {-3, 0, 1, 2, 15, 16, 17, 128, 129, 1000, 5000})
    for (int i = 0; i <= 24; ++i)
      for (int j = 0; j <= 18; ++j) {
        expectMatches(0, 0, -2.67L + i * (5.34L / 24), 2.0L - j * (4.0L / 18), limit);
        expectMatches(1.5L - j * (3.0L / 18), -1.5L + i * (3.0L / 24), 0.56667L, -0.5L, limit);
      }
}

TEST(PhoenixKernel, MatchesThePlainLoopOnRandomAndFixedPoints) {
  std::mt19937_64 random(3);
  std::uniform_real_distribution<double> unit(-2, 2);
  for (int i = 0; i < 300; ++i)
    expectMatches(unit(random), unit(random), unit(random), unit(random) / 2, 700);
  expectMatches(0, 0, 0, 0, 3000);      // stays at 0 from the start
  expectMatches(0.5L, 0, 0, 0, 3000);   // shrinks to 0
  expectMatches(0, 0, -1, 0, 3000);     // a cycle of 2
  expectMatches(0, 0, 0.25L, 0, 3000);  // the slow parabolic approach
  expectMatches(2, 0, 0, 0, 50);        // squares of 4: the test fails exactly
}

}  // namespace
}  // namespace vorlane
