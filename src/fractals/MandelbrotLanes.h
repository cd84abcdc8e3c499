#pragma once

namespace vorlane {

// Three Mandelbrot orbits side by side, laid out for the x87 rounds: 16-byte long doubles at
// fixed offsets. An idle lane holds c = 0 and z = 0, which stays put.
struct ThreeOrbits {
  long double zx[3], zy[3];       // iterates
  long double x[3], y[3];         // constants
  double xx[3] = {}, yy[3] = {};  // each lane's last squares, rounded to double
};

// Sums of the rounded squares below this pass the plain loop's test 4 > x^2 + y^2 for sure,
// those above kTestAbove fail it; in between the test is open. The rounded sum is within
// 2^-51.9 (relative) of the extended one, far inside the margins.
inline constexpr double kTestBelow = 4 - 0x1p-47;
inline constexpr double kTestAbove = 4 + 0x1p-46;

// Up to `rounds` (>= 1) rounds of all three orbits, each exactly as the plain loop computes it
// (same operations, same order, same rounding), the squares of each round rounded to double
// into xx, yy. The rounds stop after the first round in which a lane's xx + yy is not below
// kTestBelow. Returns the rounds done. The squares stay below 36 (|z| < 6 after a passed
// test when |c| < 2), so their sums are never NaN.
int runLaneRounds(ThreeOrbits& o, int rounds);

}  // namespace vorlane
