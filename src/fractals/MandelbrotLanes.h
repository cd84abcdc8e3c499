#pragma once

#include "fractals/MandelbrotJulia.h"

namespace vorlane {

// Sums of the rounded squares below this pass the plain loop's test 4 > x^2 + y^2 for sure,
// those above kTestAbove fail it; in between the test is open. The rounded sum is within
// 2^-51.9 (relative) of the extended one, far inside the margins.
inline constexpr double kTestBelow = 4 - 0x1p-47;
inline constexpr double kTestAbove = 4 + 0x1p-46;

// Rounds between looks for repeating orbits, and the first distance between kept iterates
// (the start, 0, is kept first).
inline constexpr int kCheckRounds = 16;
inline constexpr int kFirstDistance = 128;

// Three Mandelbrot orbits of one column side by side, laid out for the x87 rounds, with the
// rows still to come. The column's x is the lanes' common constant; each lane has its row's
// y. A lane without a row (row -1) is left alone by the rounds and must not be run: the
// caller gives it an orbit (a copy of another lane's, see MandelbrotKernel.cpp) first.
//
// The look for a repeating orbit (Brent's method) keeps an iterate per lane at doubling
// distances and compares it with the lane's iterate every kCheckRounds rounds. An iterate
// equal, bit for bit, to the kept one repeats from there on: every test from the kept round
// on passed, and every later round (squares and tests included) depends on the iterate alone.
struct ThreeOrbits {
  long double zx[3], zy[3];         // iterates
  long double y[3];                 // constants' y
  long double x = 0;                // the column's x
  double xx[3] = {}, yy[3] = {};    // each lane's last squares, rounded to double
  long double keptX[3], keptY[3];   // kept iterates
  int keptAt[3] = {};               // their counts
  int distance[3] = {};             // count distance from the kept iterate to the next one
  int row[3] = {-1, -1, -1};        // row of each lane's orbit
  int n[3] = {};                    // counts, less the rounds of the run while it runs
  int active = 0;                   // lanes with a row
  int next = 0, end = 0;            // rows[next..end) are still to come
  int untilLook = kCheckRounds;     // rounds to the next look
  int repeating = -1;               // lane whose iterate met its kept one
  const int* rows = nullptr;        // rows whose orbits the lanes take
  const long double* ys = nullptr;  // their constants' y
  MandelbrotOrbit* out = nullptr;
};

// Lane l starts the orbit of `row` with constant y (z = 0, count 1, the start kept), or has
// no row (row -1).
void startLane(ThreeOrbits& o, int l, int row, long double y);

// Up to `rounds` (>= 1) rounds of all three orbits (every lane must have a row), each
// exactly as the plain loop computes it (same operations, same order, same rounding), the
// squares of each round rounded to double into xx, yy. A lane whose sum is above kTestAbove
// after a round has escaped: its outcome goes to out[row] and the lane takes the next row,
// or is left without a row. Stops early after a round in which a lane's test is open, after
// a round in which a lane was left without a row, or after a look that finds a lane's
// iterate equal in value to its kept one (`repeating`; the caller compares the bits).
// Returns the rounds done; the counts in n are those after them.
//
// The squares stay below 36 (|z| < 6 after a passed test when |c| < 2), so no sum is NaN.
int runLaneRounds(ThreeOrbits& o, int rounds);

}  // namespace vorlane
