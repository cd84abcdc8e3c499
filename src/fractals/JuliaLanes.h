#pragma once

#include "fractals/MandelbrotJulia.h"
#include "fractals/MandelbrotLanes.h"

namespace vorlane {

// Three Julia orbits of one column side by side, laid out for the x87 rounds, with the rows
// still to come. Every orbit has the constant P + iQ; a row's orbit starts at (startX, its
// y). A lane without a row (row -1) must not be run: the caller gives it a copy of another
// lane's orbit first. Repeating orbits are looked for as in ThreeOrbits.
struct JuliaLanes {
  long double zx[3], zy[3];         // iterates
  long double p = 0, q = 0;         // the constant
  long double startX = 0;           // the column's start
  long double square = 0;           // scratch for the rounds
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
  const long double* ys = nullptr;  // their starts' y
  PointOrbit* out = nullptr;
};

// Lane l starts the orbit of `row` at (startX, y) (count 0, the start kept), or has no row
// (row -1).
void startJuliaLane(JuliaLanes& o, int l, int row, long double y);

// Up to `rounds` (>= 1) rounds of all three orbits (every lane must have a row), each
// exactly as the plain loop computes it. After each lane's squares the lane's test is
// decided: on the squares rounded to double where that is sure, else on their exact sum. A
// lane whose test fails has ended with that round: its outcome (squares included) goes to
// out[row] and the lane takes the next row, or is left without one. Stops early after a round
// in which a lane was left without a row, or after a look that finds a lane's iterate equal in
// value to its kept one (`repeating`; the caller compares the bits). Returns the rounds done;
// the counts in n are those after them.
int runJuliaRounds(JuliaLanes& o, int rounds);

}  // namespace vorlane
