#pragma once

#include "fractals/JuliaLanes.h"
#include "fractals/MandelbrotJulia.h"
#include "fractals/MandelbrotLanes.h"

namespace vorlane {

// Two Dragon Sets orbits of one column side by side, laid out for the x87 rounds, with the
// rows still to come: z <- c z (1 - z) from z = 0.5, the constant's x the column's, its y
// the row's, the test on the squares of the iterate before each round. A lane without a row
// (row -1) must not be run: the caller gives it a copy of another lane's orbit first.
// Repeating orbits are looked for as in ThreeOrbits.
struct DragonSetLanes {
  long double zx[2], zy[2];         // iterates
  long double y[2];                 // the constants' y
  long double x = 0;                // the column's x
  double xx[2] = {}, yy[2] = {};    // the iterates rounded to double
  long double keptX[2], keptY[2];   // kept iterates
  int keptAt[2] = {};               // their counts
  int distance[2] = {};             // count distance from the kept iterate to the next one
  int row[2] = {-1, -1};            // row of each lane's orbit
  int n[2] = {};                    // counts, less the rounds of the run while it runs
  int active = 0;                   // lanes with a row
  int next = 0, end = 0;            // rows[next..end) are still to come
  int untilLook = kCheckRounds;     // rounds to the next look
  int repeating = -1;               // lane whose iterate met its kept one
  const int* rows = nullptr;        // rows whose orbits the lanes take
  const long double* ys = nullptr;  // their constants' y
  MandelbrotOrbit* out = nullptr;
};

// Lane l starts the orbit of `row` with constant y (z = 0.5, count 1, the start kept), or
// has no row (row -1).
void startDragonSetLane(DragonSetLanes& o, int l, int row, long double y);

// Up to `rounds` (>= 1) rounds of both orbits (each lane must have a row), each exactly as
// the plain loop computes it. After each round every lane's test on its new iterate is
// decided: on the iterate rounded to double where that is sure, else exactly. A lane whose
// test fails has ended: its outcome goes to out[row] and the lane takes the next row, or is
// left without one. Stops early after a round in which a lane was left without a row, or
// after a look that finds a lane's iterate equal in value to its kept one (`repeating`; the
// caller compares the bits). Returns the rounds done; the counts in n are those after them.
int runDragonSetRounds(DragonSetLanes& o, int rounds);

// Dragon Points (z <- (P + iQ) z (1 - z) from the pixel) in two lanes, as runJuliaRounds.
using DragonPointLanes = PointLanes<2>;
int runDragonPointRounds(DragonPointLanes& o, int rounds);

}  // namespace vorlane
