// The x87 lanes' own stops, seen from their state.
#include "fractals/MandelbrotLanes.h"

#include <gtest/gtest.h>

namespace vorlane {
namespace {

struct Lanes {
  ThreeOrbits o{};
  MandelbrotOrbit out[8]{};
  int rows[8] = {0, 1, 2, 3, 4, 5, 6, 7};

  Lanes(long double x, const long double* ys, int count) {
    o.rows = rows;
    o.ys = ys;
    o.end = count;
    o.x = x;
    o.out = out;
    for (int l = 0; l < 3; ++l, ++o.next) startLane(o, l, rows[o.next], ys[o.next]);
  }
  double sum(int l) const { return o.xx[l] + o.yy[l]; }
};

// c = 1 has |z_2| = 2 exactly: its test before round 4 is open. 1 + 0.1i escapes in that
// round: the rounds stop there with the escape left to the caller.
TEST(MandelbrotLanes, StopInTheRoundOfAnOpenTestEvenWhenAnotherLaneEscapes) {
  const long double ys[] = {0.1L, 0, 0.05L};
  Lanes t(1, ys, 3);
  EXPECT_EQ(runLaneRounds(t.o, 100), 3);
  EXPECT_GT(t.sum(0), kTestAbove);
  EXPECT_EQ(t.sum(1), 4);
  EXPECT_EQ(t.o.row[0], 0);  // not refilled
  EXPECT_EQ(t.o.n[0], 4);
}

// Escaped lanes store their outcome and take the next row inside the rounds; the rounds
// stop once a lane is left without one.
TEST(MandelbrotLanes, EscapedLanesStoreTheirOutcomeAndTakeTheNextRowUntilNoneIsLeft) {
  // Counts 4, 5, 6, 4, 8: rows 3 and 4 are taken after rounds 3 and 4, and row 2's lane
  // finds no row left after round 5.
  const long double ys[] = {1.0L, 0.75L, 0.6L, 1.0L, 0.3L};
  Lanes t(0.5L, ys, 5);
  EXPECT_EQ(runLaneRounds(t.o, 1000), 5);
  EXPECT_EQ(t.o.active, 2);
  EXPECT_EQ(t.o.row[0], 3);
  EXPECT_EQ(t.o.row[1], 4);
  EXPECT_EQ(t.o.row[2], -1);
  EXPECT_EQ(t.o.n[0], 3);  // row 3 after two of its rounds
  for (int r : {0, 1, 2}) {
    const MandelbrotOrbit plain = mandelbrotOrbit(0.5L, ys[r], 1000);
    EXPECT_EQ(t.out[r].n, plain.n);
    EXPECT_EQ(t.out[r].zx, plain.zx);
    EXPECT_EQ(t.out[r].zy, plain.zy);
  }
}

// The look every kCheckRounds rounds stops at an iterate equal to the kept one.
TEST(MandelbrotLanes, LookStopsAtARepeatingIterate) {
  const long double ys[] = {0, 0, 0};  // c = 0: z stays 0, the start kept
  Lanes t(0, ys, 3);
  EXPECT_EQ(runLaneRounds(t.o, 1000), kCheckRounds);
  EXPECT_EQ(t.o.repeating, 0);
}

}  // namespace
}  // namespace vorlane
