#pragma once

namespace vorlane {

// Three Mandelbrot orbits side by side, laid out for the x87 rounds: 16-byte long doubles at
// fixed offsets. An idle lane holds c = 0 and z = 0, which stays put.
struct ThreeOrbits {
  long double zx[3], zy[3];  // iterates
  long double x[3], y[3];    // constants
  double sum[3] = {};        // each lane's last x^2 + y^2, rounded to double
};

// Up to `rounds` (>= 1) rounds of all three orbits, each exactly as the plain loop computes it
// (same operations, same order, same rounding). After each round every lane's squares' sum is
// rounded to double into `sum`; the rounds stop after the first round in which one of them is
// not below 4. Returns the rounds done.
//
// A rounded sum below 4 means the plain loop's test passed and one above 4 that it failed
// (rounding to nearest keeps the order against 4, which doubles represent); a rounded sum of
// exactly 4 leaves the test open, and the caller decides it on the exact sum. The sums stay
// below 36 (|z| < 6 after a passed test when |c| < 2), so the stores never overflow.
int runLaneRounds(ThreeOrbits& o, int rounds);

}  // namespace vorlane
