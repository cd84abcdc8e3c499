// The fast Julia column against the plain definition, pixel by pixel.
#include "fractals/JuliaKernel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace vorlane {
namespace {

bool sameBits(long double a, long double b) {
  return std::memcmp(&a, &b, 10) == 0;
}

void expectColumnMatches(long double zx, const std::vector<long double>& ys, long double p,
                         long double q, int limit) {
  std::vector<PointOrbit> fast(ys.size());
  juliaColumn(zx, ys.data(), static_cast<int>(ys.size()), p, q, limit, fast.data());
  for (std::size_t r = 0; r < ys.size(); ++r) {
    const PointOrbit plain = juliaOrbit(zx, ys[r], p, q, limit);
    const PointOrbit& f = fast[r];
    ASSERT_EQ(f.n, plain.n) << "z " << (double)zx << " " << (double)ys[r] << " c " << (double)p
                            << " " << (double)q << " limit " << limit;
    ASSERT_TRUE(sameBits(f.zx, plain.zx) && sameBits(f.zy, plain.zy)) << (double)ys[r];
    ASSERT_TRUE(sameBits(f.x2, plain.x2) && sameBits(f.y2, plain.y2)) << (double)ys[r];
  }
}

std::vector<long double> rows(long double top, long double bottom, int count) {
  std::vector<long double> ys(count);
  const long double dy = (top - bottom) / (count - 1);
  for (int r = 0; r < count; ++r) ys[r] = top - r * dy;
  return ys;
}

// Whole pictures of several constants: escaping, repeating and boundary orbits.
TEST(JuliaKernel, MatchesThePlainLoopOverWindowsConstantsAndLimits) {
  struct Constant {
    long double p, q;
  };
  const Constant constants[] = {{-0.8L, 0.156L}, {-0.12L, 0.74L}, {0.285L, 0.01L}, {-1, 0}, {0, 0}};
  const std::vector<long double> ys = rows(1.2L, -1.2L, 37);
  for (const Constant& c : constants)
    for (int limit : {-3, 0, 1, 2, 3, 64, 1000}) {
      const long double dx = 3.2L / 30;
      for (int col = 0; col <= 30; ++col)
        expectColumnMatches(-1.6L + col * dx, ys, c.p, c.q, limit);
    }
  // A window on the boundary of -0.8 + 0.156i, where every orbit is long.
  const std::vector<long double> near = rows(0.105L, 0.095L, 41);
  for (int col = 0; col <= 20; ++col)
    expectColumnMatches(-1.4826L + col * 0.0005L, near, -0.8L, 0.156L, 3000);
}

TEST(JuliaKernel, MatchesThePlainLoopOnRandomStartsAndConstants) {
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> unit(-2.5, 2.5);
  for (int i = 0; i < 150; ++i) {
    std::vector<long double> ys;
    for (int r = 0; r < 13; ++r) ys.push_back(unit(random));
    expectColumnMatches(unit(random), ys, unit(random) / 2, unit(random) / 2, 400);
  }
}

// Hand-made columns that reach every branch of the lanes: tests decided on the rounded
// squares and exactly (passing and failing), an orbit ending in the round in which another
// lane's test is open, refills, lanes left without a row, repeating orbits, and constants so
// large that the squares overflow.
TEST(JuliaKernel, MatchesThePlainLoopOnColumnsThatReachEveryLaneBranch) {
  struct Fixture {
    long double zx;
    std::vector<long double> ys;
    long double p, q;
  };
  const long double justBelow2 = 2 - 0x1p-62L;
  const Fixture columns[] = {
      // c = 0: |z_0|^2 = 4 exactly (open, failing) beside 9 (decided) and a square just
      // below 4 (open, passing); then orbits that shrink to 0 and repeat.
      {0, {2, 3, justBelow2, 0.5L, 1.9L, -2, 0.25L}, 0, 0},
      {0, {3, 2, 0.3L, justBelow2, -3}, 0, 0},
      {2, {0, 0.1L, 0, 1e-30L}, 0, 0},
      {justBelow2, {0, 0x1p-40L, 2}, 0, 0},
      // Every lane repeating: shrinking to 0, and a cycle of 2.
      {0, {0.5L, 0.25L, 0.1L}, 0, 0},
      {0, {0, 0, 0}, -1, 0},
      // c = -2 from 1: the third lane falls on the fixed point -1 while the first two leave
      // it, their imaginary parts doubling from 1e-1000 and 1e-2000.
      {1, {1e-1000L, 1e-2000L, 0}, -2, 0},
      // c = -1: period 2 from 0; c = -2: orbits that stay on [-2, 2] with squares of 4.
      {0, {0, 1e-10L, 0.5L, -0.5L}, -1, 0},
      {2, {0}, -2, 0},
      {0, {0, 1, 0.5L}, -2, 0},
      // One row: two lanes copy it from the start.
      {0.3L, {0.2L}, -0.75L, 0.1L},
      // Squares beyond the double range, and infinities.
      {1e300L, {1e300L, 1, 0}, 0, 0},
      {0, {0, 0.5L, 1}, 1e3000L, 1e3000L},
  };
  for (const Fixture& f : columns)
    for (int limit : {0, 1, 2, 3, 4, 5, 16, 17, 18, 33, 200, 2000})
      expectColumnMatches(f.zx, f.ys, f.p, f.q, limit);
}

}  // namespace
}  // namespace vorlane
