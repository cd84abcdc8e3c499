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
    o.columnX = x;
    o.out = out;
    for (int l = 0; l < 3; ++l) {
      startLane(o, l, o.next < o.end ? rows[o.next] : -1, o.next < o.end ? ys[o.next] : 0);
      if (o.next < o.end) ++o.next;
    }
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

// Escaped lanes store their outcome and take the next row inside the rounds, then go idle.
TEST(MandelbrotLanes, EscapedLanesStoreTheirOutcomeAndTakeTheNextRowOrGoIdle) {
  const long double ys[] = {1.5L, 1.4L, 1.3L, 1.2L};
  Lanes t(0.5L, ys, 4);
  const int done = runLaneRounds(t.o, 1000);
  EXPECT_EQ(t.o.active, 0);
  EXPECT_LT(done, 1000);
  for (int r = 0; r < 4; ++r) {
    const MandelbrotOrbit plain = mandelbrotOrbit(0.5L, ys[r], 1000);
    EXPECT_EQ(t.out[r].n, plain.n);
    EXPECT_EQ(t.out[r].zx, plain.zx);
    EXPECT_EQ(t.out[r].zy, plain.zy);
  }
}

// The look every kCheckRounds rounds stops at an iterate equal to the kept one.
TEST(MandelbrotLanes, LookStopsAtARepeatingIterate) {
  const long double ys[] = {0};  // c = 0: z stays 0, the start kept
  Lanes t(0, ys, 1);
  EXPECT_EQ(runLaneRounds(t.o, 1000), kCheckRounds);
  EXPECT_EQ(t.o.repeating, 0);
}

}  // namespace
}  // namespace vorlane
