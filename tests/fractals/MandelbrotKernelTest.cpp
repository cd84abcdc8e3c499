// The fast Mandelbrot column against the plain definition, pixel by pixel.
#include "fractals/MandelbrotKernel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace vorlane {
namespace {

bool sameBits(long double a, long double b) {
  return std::memcmp(&a, &b, 10) == 0;
}

void expectColumnMatches(long double x, const std::vector<long double>& ys, int limit) {
  std::vector<MandelbrotOrbit> fast(ys.size());
  mandelbrotColumn(x, ys.data(), static_cast<int>(ys.size()), limit, fast.data());
  for (std::size_t r = 0; r < ys.size(); ++r) {
    const MandelbrotOrbit plain = mandelbrotOrbit(x, ys[r], limit);
    ASSERT_EQ(fast[r].n, plain.n) << "x " << (double)x << " y " << (double)ys[r] << " limit "
                                  << limit;
    ASSERT_TRUE(sameBits(fast[r].zx, plain.zx)) << (double)x << " " << (double)ys[r];
    ASSERT_TRUE(sameBits(fast[r].zy, plain.zy)) << (double)x << " " << (double)ys[r];
  }
}

std::vector<long double> rows(long double top, long double bottom, int count) {
  std::vector<long double> ys(count);
  const long double dy = (top - bottom) / (count - 1);
  long double y = top;
  for (long double& v : ys) {
    v = y;
    y = y - dy;
  }
  return ys;
}

// Whole windows: interior points settle into exactly repeating cycles, boundary points do not.
TEST(MandelbrotKernel, MatchesThePlainLoopOverWindowsAndLimits) {
  struct Window {
    long double xMin, xMax, yMax, yMin;
  };
  const Window windows[] = {{-2.0L, 1.2L, 1.2L, -1.2L},
                            {-0.76L, -0.72L, 0.16L, 0.12L},
                            {-0.743643887037151L - 5e-5L, -0.743643887037151L + 5e-5L,
                             0.131825904205330L + 3.75e-5L, 0.131825904205330L - 3.75e-5L},
                            {-1.26L, -1.24L, 0.01L, -0.01L},
                            {0.24L, 0.26L, 0.01L, -0.01L}};
  for (const Window& w : windows) {
    const std::vector<long double> ys = rows(w.yMax, w.yMin, 61);
    for (int limit : {-3, 0, 1, 2, 3, 64, 1000, 3000}) {
      const long double dx = (w.xMax - w.xMin) / 40;
      long double x = w.xMin;
      for (int c = 0; c <= 40; ++c, x = x + dx) expectColumnMatches(x, ys, limit);
    }
  }
}

TEST(MandelbrotKernel, MatchesThePlainLoopOnRandomAndAwkwardPoints) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> unit(-2.2, 2.2);
  for (int i = 0; i < 200; ++i) {
    std::vector<long double> ys;
    for (int r = 0; r < 17; ++r) ys.push_back(unit(random));
    expectColumnMatches(unit(random), ys, 500);
  }
  // Fixed points, cycles of 2 and 3, the cusp, exact zero, and neighbours of the boundary.
  expectColumnMatches(0, {0, 0.5L, -0.5L, 1e-20L, 1.0L, 2.0L}, 2000);
  expectColumnMatches(-1, {0, 1e-9L, 0.1L, 0.2L, 0.3L}, 2000);
  expectColumnMatches(0.25L, {0, 1e-12L, 1e-6L}, 5000);
  expectColumnMatches(-0.1225611668766536L, {0.7448617666197442L, 0.744L}, 4000);
  expectColumnMatches(-0.75L, {0, 1e-3L, 1e-7L}, 20000);
  expectColumnMatches(-2, {0, 1e-30L}, 1000);
  expectColumnMatches(2.1L, {0}, 64);
}

// Hand-made columns that reach every branch of the lanes: tests decided on the rounded squares
// and in the open band (passing and failing exactly), escapes that refill a lane or idle it,
// a lane escaping in the round in which another lane's test is open, repeating orbits, idle
// lanes and limits that end the rounds.
TEST(MandelbrotKernel, MatchesThePlainLoopOnColumnsThatReachEveryLaneBranch) {
  struct Fixture {
    long double x;
    std::vector<long double> ys;
  };
  const long double nearMinus2 = -2 + 0x1p-60L;
  const Fixture columns[] = {
      // c = 1: |z_2| = 2 exactly, open at n = 4 and failing; 1 + 0.1i and 1 + 0.5i escape in
      // that same round, before and after the open lane.
      {1, {0, 0.1L, 0.5L}},
      {1, {0.1L, 0, 0.5L}},
      {1, {0.5L, 0.1L, 0, 0.3L, 0.2L}},
      // Open at n = 4 and passing, escaping a round later.
      {1 - 0x1p-60L, {0, 0.1L, 0x1p-40L}},
      // Open for many rounds: passing on the real axis, failing (n = 6) and passing then
      // escaping (n = 15) just off it.
      {nearMinus2, {0, 0x1p-31L, 0x1p-40L, 0x1p-31L, 0}},
      // Orbits repeating from the start (0), with period 2 (-i, i) and after a while.
      {0, {0, 1, -1, 0.5L, 0.1L, -0.2L, 0.3L}},
      // One row: two lanes idle from the start.
      {-1, {0.1L}},
      {0.3L, {0.5L, 0.01L}},
      // 0.3 + 0.6i escapes at n = 17, in the round of the first look: three lanes take a new
      // row right before it.
      {0.3L, {0.6L, 0.6L, 0.6L, 0.5L, 0.01L, 0, 0.6L}},
  };
  for (const Fixture& f : columns)
    for (int limit : {1, 2, 3, 4, 5, 6, 7, 16, 17, 200, 2000})
      expectColumnMatches(f.x, f.ys, limit);
}

}  // namespace
}  // namespace vorlane
