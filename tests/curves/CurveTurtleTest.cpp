/*
 * Checks the turtle helpers on their own, without a session or a picture: the heading between two
 * points in degrees, a forward step and a turn, reading and walking generator programs in the
 * curves notation, and rounding to a pixel against rnd. Each test builds its inputs directly and
 * compares against hand-worked numbers.
 */
#include "curves/CurveTurtle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "core/Rounding.h"
#include "curves/CurveRun.h"
#include "curves/GeneratorProgram.h"

namespace vorlane {
namespace {

// Headings are not brought into one range: (1,-1) expects -45 while (-1,-1) expects 225, and a
// segment from a point to itself expects 270, the same as straight down.
TEST(CurveDirectionTest, GivesTheHeadingInDegrees) {
  struct Case {
    CurvePoint from, to;
    long double degrees;
  };
  for (const Case& c :
       {Case{{0, 0}, {1, 0}, 0}, Case{{0, 0}, {0, 5}, 90}, Case{{0, 0}, {0, -5}, 270},
        Case{{2, 3}, {2, 3}, 270}, Case{{0, 0}, {-1, 0}, 180}, Case{{0, 0}, {-1, -1}, 225},
        Case{{0, 0}, {1, -1}, -45}, Case{{1, 1}, {2, 2}, 45}}) {
    EXPECT_NEAR(static_cast<double>(CurveDirection(c.from, c.to)), static_cast<double>(c.degrees),
                1e-5)
        << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
  }
}

TEST(CurveForwardTest, MovesOneStepAlongTheHeadingAndTurnsToTheLeft) {
  CurveTurtle t;
  // Aimed from (10,20) towards (10,30) with step 4, the heading is 90, so one step lands on
  // (10,24); a turn of 90 then heads along negative x, giving (6,24).
  aimTurtle(t, {10, 20}, {10, 30}, 4);
  CurveForward(t);
  EXPECT_NEAR(static_cast<double>(t.CurveX), 10, 1e-6);
  EXPECT_NEAR(static_cast<double>(t.CurveY), 24, 1e-12);
  CurveTurn(t, 90);
  CurveForward(t);
  EXPECT_NEAR(static_cast<double>(t.CurveX), 6, 1e-6);
  EXPECT_NEAR(static_cast<double>(t.CurveY), 24, 1e-6);
}

TEST(GeneratorProgramTest, ReadsTheCurvesNotation) {
  // Five moves are read: a turn of 60 marked with the sign, a line to vertex 3, an unmarked turn
  // of -120, a lower-case f kept with vertex -1, and a plain F with vertex 0.
  const GeneratorProgram p("+60s F3 -120 f F");
  ASSERT_EQ(p.moves().size(), 5u);
  EXPECT_EQ(p.vertices(), 1);
  EXPECT_TRUE(p.moves()[0].bySign);
  EXPECT_EQ(p.moves()[0].turn, 60);
  EXPECT_EQ(p.moves()[1].vertex, 3);
  EXPECT_EQ(p.moves()[2].turn, -120);
  EXPECT_FALSE(p.moves()[2].bySign);
  EXPECT_EQ(p.moves()[3].vertex, -1);
  EXPECT_EQ(p.moves()[4].vertex, 0);
  // Each bad string throws logic_error: an unknown letter, a bare sign, a turn without a number,
  // vertex 0, a vertex that is not a number, and an unknown operator.
  for (const char* bad : {"G", "+", "+x", "F0", "Fx", "*90"})
    EXPECT_THROW(GeneratorProgram{bad}, std::logic_error) << bad;
}

// A walk records its vertices where the program says; turns marked with a sign follow it.
TEST(GeneratorProgramTest, WalksWithTheStepsSign) {
  const GeneratorProgram p("+90s F2 -90 F");
  CurveTurtle t;
  CurvePoint v[4];
  for (long double sign : {1.0L, -1.0L}) {
    aimTurtle(t, {0, 0}, {3, 0}, 1);
    // For sign s the marked +90 turn flips with s while the unmarked -90 does not, so vertex 2
    // lands at (0,s) and vertex 1 at (s,s).
    EXPECT_EQ(walkProgram(t, p, sign, v), 2);
    const double s = static_cast<double>(sign);
    EXPECT_NEAR(static_cast<double>(v[2].x), 0, 1e-6);
    EXPECT_NEAR(static_cast<double>(v[2].y), s, 1e-6);
    EXPECT_NEAR(static_cast<double>(v[1].x), s, 1e-6) << "the unsigned turn goes right either way";
    EXPECT_NEAR(static_cast<double>(v[1].y), s, 1e-6);
  }
}

TEST(RoundToPixelTest, RoundsAsRndDoes) {
  // Ties at .5, values just off a tie, values far outside int and values at the int limits must
  // all match rnd exactly.
  for (long double v : {0.5L, 1.5L, 2.5L, -0.5L, -1.5L, 2.4999999L, -2.5000001L, 1e12L, -1e12L,
                        2147483647.4L, -2147483648.6L, 123.456L}) {
    EXPECT_EQ(roundToPixel(v), rnd(v)) << static_cast<double>(v);
  }
  EXPECT_EQ(roundToPixel(NAN), rnd(NAN));
}

}  // namespace
}  // namespace vorlane
