#include "elevation/RotatingCube.h"

#include <cmath>

#include "elevation/BumpsTestSupport.h"

namespace vorlane {
namespace {

using testing::BumpsTest;

long double distance(const CubeCorner& a, const CubeCorner& b) {
  const long double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

TEST(CubeOrientation, KeepsItsSizeAndShapeAfterThousandsOfTurns) {
  CubeOrientation cube;
  for (int turn = 0; turn < 200000; ++turn) cube.turn((turn / 7) % 3);
  const auto corners = cube.corners();
  const CubeCorner centre{0, 0, 0};
  for (int k = 0; k < 8; ++k) {
    EXPECT_NEAR(distance(corners[k], centre), 75 * std::sqrt(3.0L), 1e-12) << k;
    for (int bit = 1; bit < 8; bit <<= 1)
      EXPECT_NEAR(distance(corners[k], corners[k ^ bit]), 150, 1e-12) << k << " " << bit;
  }
}

struct QuarterTurn {
  int axis;
  CubeCorner corner7;  // where (75, 75, 75) goes after 90 turns
};

TEST(CubeOrientation, TurnsEachAxisTheWayItsFormulasSay) {
  // About x: y' = y cos + z sin, z' = -y sin + z cos; about y: x' = x cos - z sin,
  // z' = x sin + z cos; about z: x' = x cos + y sin, y' = -x sin + y cos.
  const QuarterTurn cases[] = {{0, {75, 75, -75}}, {1, {-75, 75, 75}}, {2, {75, -75, 75}}};
  for (const QuarterTurn& c : cases) {
    CubeOrientation cube;
    for (int turn = 0; turn < 90; ++turn) cube.turn(c.axis);
    const CubeCorner got = cube.corners()[7];
    EXPECT_LT(distance(got, c.corner7), 1e-6) << c.axis;
  }
}

TEST_F(BumpsTest, TheCubeTurnsOnceARoundAndFollowsTheRotator) {
  usePicture(400, 400);
  bumpsState(s).CubeRotation = 2;
  int axisSeen = -1;
  host.onProcessEvents = [&] {
    if (host.processEventsCalls == 3) runHandler(s, "FRotateClick");
    if (host.processEventsCalls == 5) {
      axisSeen = bumpsState(s).CubeRotation;
      s.state.StopRequested = 1;
    }
  };
  EXPECT_EQ(RotatingCube(s), 5);
  EXPECT_EQ(axisSeen, 1);  // the run starts about x; the rotator moved it on to y
  EXPECT_EQ(host.hiddenFX.back(), "FX: ");
  // The last cube is drawn in entry 150 over the ones before it, drawn again in entry 0.
  int last = 0, before = 0;
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 400; ++x) {
      last += s.ImageSurface.at(x, y) == s.state.Colors256.entry(150) ? 1 : 0;
      before += s.ImageSurface.at(x, y) == s.state.Colors256.entry(0) ? 1 : 0;
    }
  EXPECT_GT(last, 12 * 100);
  EXPECT_GT(before, 0);
}

TEST_F(BumpsTest, TheRotatorStepsThroughTheThreeAxes) {
  const int expected[] = {1, 2, 0, 1};
  for (int axis : expected) {
    runHandler(s, "FRotateClick");
    EXPECT_EQ(bumpsState(s).CubeRotation, axis);
  }
}

}  // namespace
}  // namespace vorlane
