#pragma once

#include "fractals/MandelbrotJulia.h"
#include "fractals/MandelbrotLanes.h"

namespace vorlane {

// K orbits of a point generator (z <- f(z) with the constant P + iQ, counted from 0, the
// test on the squares of the round) side by side in one column, laid out for the x87 rounds,
// with the rows still to come. A row's orbit starts at (startX, its y). A lane without a row
// (row -1) must not be run: the caller gives it a copy of another lane's orbit first.
// Repeating orbits are looked for as in ThreeOrbits.
template <int K>
struct PointLanes {
  static constexpr int kLanes = K;
  long double zx[K], zy[K];         // iterates
  long double p = 0, q = 0;         // the constant
  long double startX = 0;           // the column's start
  long double square = 0;           // scratch for the rounds
  double xx[K] = {}, yy[K] = {};    // each lane's last squares, rounded to double
  long double keptX[K], keptY[K];   // kept iterates
  int keptAt[K] = {};               // their counts
  int distance[K] = {};             // count distance from the kept iterate to the next one
  int row[K];                       // row of each lane's orbit
  int n[K] = {};                    // counts, less the rounds of the run while it runs
  int active = 0;                   // lanes with a row
  int next = 0, end = 0;            // rows[next..end) are still to come
  int untilLook = kCheckRounds;     // rounds to the next look
  int repeating = -1;               // lane whose iterate met its kept one
  const int* rows = nullptr;        // rows whose orbits the lanes take
  const long double* ys = nullptr;  // their starts' y
  PointOrbit* out = nullptr;

  PointLanes() {
    for (int& r : row) r = -1;
  }
};

// Lane l starts the orbit of `row` at (startX, y) (count 0, the start kept), or has no row
// (row -1).
template <int K>
void startPointLane(PointLanes<K>& o, int l, int row, long double y) {
  o.active += (row >= 0 ? 1 : 0) - (o.row[l] >= 0 ? 1 : 0);
  o.row[l] = row;
  o.zx[l] = o.startX;
  o.zy[l] = y;
  o.xx[l] = o.yy[l] = 0;
  o.n[l] = 0;
  o.keptX[l] = o.startX;
  o.keptY[l] = y;
  o.keptAt[l] = 0;
  o.distance[l] = kFirstDistance;
}

using JuliaLanes = PointLanes<3>;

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
