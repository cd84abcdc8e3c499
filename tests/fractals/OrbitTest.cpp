// The per-pixel iterations at their defined edges.
#include <gtest/gtest.h>

#include <cmath>

#include "fractals/DragonGenerators.h"
#include "fractals/MandelbrotJulia.h"
#include "fractals/NewtonGenerators.h"
#include "fractals/PhoenixGenerators.h"

namespace vorlane {
namespace {

TEST(MandelbrotOrbit, CountsFromOneAndSeesTheEscapeOneRoundLate) {
  EXPECT_EQ(mandelbrotOrbit(0.3L, 0.2L, 1).n, 1);  // the loop does not run at limit 1
  EXPECT_EQ(mandelbrotOrbit(5, 5, 1).n, 1);
  EXPECT_EQ(mandelbrotOrbit(0, 0, 64).n, 64);  // the origin never escapes
  EXPECT_EQ(mandelbrotOrbit(0, 0, 1000).n, 1000);
  const MandelbrotOrbit c21 = mandelbrotOrbit(2.1L, 0, 64);
  EXPECT_EQ(c21.n, 3);
  EXPECT_EQ(c21.zx, 2.1L * 2.1L + 2.1L);  // |z| > 2 after round 1, seen after round 2
}

TEST(JuliaOrbit, CountsFromZeroAndRunsOnlyWhenTheLimitIsAboveZero) {
  EXPECT_EQ(juliaOrbit(1, 1, 0, 0, 0).n, 0);
  EXPECT_EQ(juliaOrbit(3, 0, 0, 0, 64).n, 1);  // the squares of the start exceed 4
  const PointOrbit o = juliaOrbit(0.1L, 0.2L, 0.0L, 0.0L, 10);
  EXPECT_EQ(o.n, 10);
  EXPECT_LT(o.x2 + o.y2, 4);
}

TEST(DragonOrbit, ZeroConstantNeverEscapes) {
  const MandelbrotOrbit o = dragonSetOrbit(0, 0, 77);
  EXPECT_EQ(o.n, 77);
  EXPECT_EQ(o.zx, 0);
  EXPECT_EQ(o.zy, 0);
}

TEST(PhoenixOrbit, ZeroPairStaysAtZeroAndKeepsThePreviousRealPart) {
  const PhoenixOrbit o = phoenixOrbit(0, 0, 0, 0, 50);
  EXPECT_EQ(o.n, 50);
  EXPECT_EQ(o.zx, 0);
  EXPECT_EQ(o.px, 0);
  // One round by hand: z1 = z0^2 + p + q * 0, previous = z0.
  const PhoenixOrbit one = phoenixOrbit(0.5L, 0.25L, 0.1L, 0.3L, 1);
  EXPECT_EQ(one.zx, 0.3L * 0 + (0.25L - 0.0625L + 0.1L));
  EXPECT_EQ(one.zy, 2 * 0.5L * 0.25L + 0.3L * 0);
  EXPECT_EQ(one.px, 0.5L);
}

TEST(NewtonOrbit, StartAtZeroTakesTheSmallDenominatorInsteadOfDividingByZero) {
  const NewtonOutcome o = lobsterOrbit(0, 0, 64);
  EXPECT_EQ(o.x, 0);  // 0 / 1e-8, not 0 / 0
  EXPECT_EQ(o.y, 0);
  EXPECT_EQ(o.n, 2);  // the second step repeats the first point
  // Next to a zero of 3z^2 - 2 the step of z^3 - 2z - 5 jumps far away.
  const NewtonOutcome n = newtonOrbit(std::sqrt(2.0L / 3), 0, 0);
  EXPECT_EQ(n.n, 1);
  EXPECT_GT(std::fabs(n.x), 1e8L);
}

TEST(NewtonOrbit, PositiveRealStartStaysOnTheAxisAndSettlesOnTheRealRoot) {
  for (double start : {0.5, 1.5, 3.0}) {
    const NewtonOutcome l = lobsterOrbit(start, 0, 64);
    EXPECT_EQ(l.y, 0);
    EXPECT_NEAR(static_cast<double>(l.x), 1.0, 1e-7) << start;  // 2/3 is taken as 0.6666667
    EXPECT_LT(l.n, 65);
    const NewtonOutcome n = newtonOrbit(start, 0, 64);
    EXPECT_EQ(n.y, 0);
    EXPECT_NEAR(static_cast<double>(n.x), 2.0945514815, 1e-9);
  }
}

TEST(NewtonOrbit, UnsettledStartTakesLimitPlusOneSteps) {
  // On the negative real axis z^3 - 1 never settles on a root; with a limit of 3 no start
  // settles that fast.
  EXPECT_EQ(lobsterOrbit(-0.3, 0, 3).n, 4);
  EXPECT_EQ(newtonOrbit(-1.7L, 0.3L, 3).n, 4);
}

}  // namespace
}  // namespace vorlane
