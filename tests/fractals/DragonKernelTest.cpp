// The fast Dragon columns against the plain definitions, pixel by pixel.
#include "fractals/DragonKernel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "fractals/DragonGenerators.h"

namespace vorlane {
namespace {

bool sameBits(long double a, long double b) {
  return std::memcmp(&a, &b, 10) == 0;
}

void expectSetColumnMatches(long double x, const std::vector<long double>& ys, int limit) {
  std::vector<MandelbrotOrbit> fast(ys.size());
  dragonSetColumn(x, ys.data(), static_cast<int>(ys.size()), limit, fast.data());
  for (std::size_t r = 0; r < ys.size(); ++r) {
    const MandelbrotOrbit plain = dragonSetOrbit(x, ys[r], limit);
    ASSERT_EQ(fast[r].n, plain.n) << "c " << (double)x << " " << (double)ys[r] << " limit "
                                  << limit;
    ASSERT_TRUE(sameBits(fast[r].zx, plain.zx) && sameBits(fast[r].zy, plain.zy))
        << (double)x << " " << (double)ys[r];
  }
}

void expectPointColumnMatches(long double zx, const std::vector<long double>& ys, long double p,
                              long double q, int limit) {
  std::vector<PointOrbit> fast(ys.size());
  dragonPointColumn(zx, ys.data(), static_cast<int>(ys.size()), p, q, limit, fast.data());
  for (std::size_t r = 0; r < ys.size(); ++r) {
    const PointOrbit plain = dragonPointOrbit(zx, ys[r], p, q, limit);
    const PointOrbit& f = fast[r];
    ASSERT_EQ(f.n, plain.n) << "z " << (double)zx << " " << (double)ys[r] << " limit " << limit;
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

TEST(DragonKernel, SetsMatchThePlainLoopOverWindowsAndLimits) {
  const std::vector<long double> base = rows(2.4L, -2.4L, 37);
  for (int limit : {-3, 0, 1, 2, 3, 64, 1000})
    for (int col = 0; col <= 30; ++col)
      expectSetColumnMatches(-2.2L + col * (6.4L / 30), base, limit);
  const std::vector<long double> edge = rows(-0.923L, -0.925L, 31);
  for (int col = 0; col <= 20; ++col) expectSetColumnMatches(2.446L + col * 0.0001L, edge, 3000);
}

TEST(DragonKernel, PointsMatchThePlainLoopOverWindowsConstantsAndLimits) {
  const std::vector<long double> ys = rows(1.2L, -1.2L, 31);
  for (long double p : {2.447261L, 0.5L, -1.0L})
    for (int limit : {-3, 0, 1, 2, 64, 1000})
      for (int col = 0; col <= 24; ++col)
        expectPointColumnMatches(-1.5L + col * 0.125L, ys, p, -0.924069L, limit);
}

TEST(DragonKernel, MatchThePlainLoopsOnRandomPoints) {
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> unit(-3, 3);
  for (int i = 0; i < 100; ++i) {
    std::vector<long double> ys;
    for (int r = 0; r < 11; ++r) ys.push_back(unit(random));
    expectSetColumnMatches(unit(random), ys, 300);
    expectPointColumnMatches(unit(random), ys, unit(random), unit(random), 300);
  }
}

// Hand-made columns that reach every branch of the lanes: tests decided on the rounded values
// and exactly (passing and failing), an orbit ending in the round in which the other lane's
// test is open, refills, a lane left without a row, repeating orbits and overflowing squares.
TEST(DragonKernel, MatchThePlainLoopsOnColumnsThatReachEveryLaneBranch) {
  // Dragon Sets: z_1 = c / 4, so |z_1|^2 = 4 exactly for c = 8 (open, failing); just below 8
  // it passes; 8 + i fails decided in the same round. c = 2 repeats from the start, c = 3.2
  // falls into a cycle of 2, c = 0 stays at 0.
  const long double below8 = 8 - 0x1p-58L;
  const struct {
    long double x;
    std::vector<long double> ys;
  } sets[] = {{8, {0, 1, 0x1p-40L, 2, 0}},
              {8, {1, 0, 0.5L}},
              {below8, {0, 0x1p-50L, 1}},
              {2, {0, 0, 0.1L}},
              {3.2L, {0}},
              {0, {0, 1e-20L, 0.3L}},
              {1e2500L, {0, 1}}};
  const int limits[] = {1, 2, 3, 4, 16, 17, 18, 33, 200, 2000};
  for (const auto& c : sets)
    for (int limit : limits) expectSetColumnMatches(c.x, c.ys, limit);
  // Dragon Points: the test sees the squares of the start, 4 exactly for 2 (failing), just
  // below for 2 - 2^-62 (passing), 9 for 3 (decided); P = Q = 0 repeats at once.
  const long double below2 = 2 - 0x1p-62L;
  const struct {
    long double zx;
    std::vector<long double> ys;
    long double p, q;
  } points[] = {{0, {2, 3, below2, 0.5L, -2}, 2.447261L, -0.924069L},
                {0, {0.5L, below2, 2}, 0.5L, 0.25L},
                {2, {0, 0.1L, 0}, 0.5L, 0.25L},
                {below2, {0, 3}, 0.5L, 0.25L},
                {0.3L, {0.2L, 0.1L, 0.4L}, 0, 0},
                {0.2L, {0.1L}, 1, 0},
                {1e2000L, {1, 0}, 1e2000L, 1}};
  for (const auto& c : points)
    for (int limit : limits) expectPointColumnMatches(c.zx, c.ys, c.p, c.q, limit);
}

}  // namespace
}  // namespace vorlane
