/*
 * Exercises the fractal terrain and shadow routines directly on a 640 x 480 picture filled with a
 * background colour, in a session built over an empty registry. The fixture's drawn() tallies
 * every pixel that differs from the background by colour, so tests check which colours were
 * painted and where. Each test builds its own ShapeSteps over the session and passes it to the
 * routine it checks. One test has the host raise the session's stop flag on the third event round,
 * to show that a deep quad ends partway and reports how many pieces it filled.
 */
#include <gtest/gtest.h>

#include "core/Session.h"
#include "shapes/FractalTerrain.h"
#include "shapes/Shadows.h"
#include "shapes/ShapeSteps.h"
#include "support/TestHost.h"
#include "support/TestRegistry.h"

namespace vorlane {
namespace {

constexpr Colour kBackground = 0x402010;
constexpr Colour kLow = 0x00FF00;
constexpr Colour kHigh = 0xFFFFFF;

class ShapeOperations : public ::testing::Test {
 protected:
  ShapeOperations() {
    s.ImageSurface.setSize(640, 480);
    s.ImageSurface.fill(kBackground);
  }

  // The colours of the drawn pixels, with how many there are.
  std::map<Colour, int> drawn() const {
    // Only pixels other than kBackground are counted, so a test that draws twice refills the
    // picture first, as the snow-line test does between its two triangles.
    std::map<Colour, int> counts;
    const Raster& p = s.ImageSurface;
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x)
        if (p.at(x, y) != kBackground) ++counts[p.at(x, y)];
    return counts;
  }

  // Returns FractalTriangle's count of filled pieces; snow goes first in the colour options, with
  // kLow and kHigh as the two terrain colours.
  long long triangle(WorldPoint a, WorldPoint b, WorldPoint c, int depth, int snow = 0) {
    ShapeSteps steps(s);
    return FractalTriangle(s, steps, a, b, c, depth, {snow, kLow, kHigh});
  }

  testing::TestHost host;
  Session s{host, testing::registryOf<>()};
};

TEST_F(ShapeOperations, FractalTriangleFillsFourToTheDepthPlusOneTriangles) {
  struct Case {
    int depth;
    long long triangles;
  };
  // Depth -3 gives the same 4 as depth 0, so negative depths act as zero; depth 3 gives 4^(3+1) =
  // 256.
  for (const Case c : {Case{-3, 4}, Case{0, 4}, Case{1, 16}, Case{3, 256}}) {
    EXPECT_EQ(triangle({-200, -150}, {200, -150}, {0, 150}, c.depth), c.triangles)
        << "depth " << c.depth;
  }
  ShapeSteps steps(s);
  // A quad at depth 2 counts 2 x 4^3 = 128, as many as two triangles at that depth.
  EXPECT_EQ(FractalQuad(s, steps, {-100, -100}, {100, -100}, {100, 100}, {-100, 100}, 2,
                        {0, kLow, kHigh}),
            2 * 64);
}

TEST_F(ShapeOperations, EdgePointDependsOnlyOnTheEdgeVector) {
  s.random.seed = 12345;
  // Both edges have the vector (100, 40), but their start points and seeds differ; the point's
  // offset from the start must still match.
  const WorldPoint first = terrainEdgePoint(s, {10, 20}, {110, 60});
  s.random.seed = 999;
  const WorldPoint shifted = terrainEdgePoint(s, {-40, 70}, {60, 110});
  EXPECT_EQ(shifted.x - -40, first.x - 10);
  EXPECT_EQ(shifted.y - 70, first.y - 20);
  // Roughly in the middle third of the edge.
  EXPECT_GE(first.x, 10 + 33 - 10);
  EXPECT_LE(first.x, 10 + 67 + 10);
}

// With no snow height, triangles whose top lies above 0.98 of the half height from the
// bottom are upper-coloured, those whose top lies below a quarter of it lower-coloured.
TEST_F(ShapeOperations, SnowLineRuleWithNoSnowHeight) {
  triangle({-100, 100}, {100, 100}, {0, 200}, 3);
  EXPECT_EQ(drawn().size(), 1u);
  EXPECT_GT(drawn()[kHigh], 0);
  s.ImageSurface.fill(kBackground);
  triangle({-50, -230}, {50, -230}, {0, -200}, 3);
  EXPECT_EQ(drawn().size(), 1u);
  EXPECT_GT(drawn()[kLow], 0);
}

TEST_F(ShapeOperations, AClickStopsADeepTerrainAndItsQuad) {
  // The flag is raised inside the third processEvents call, so the count is one short of three
  // rounds of kPiecesBetweenEvents pieces.
  host.onProcessEvents = [this] {
    if (host.processEventsCalls == 3) s.state.StopRequested = 1;
  };
  ShapeSteps steps(s);
  const long long filled = FractalQuad(s, steps, {-300, -200}, {300, -200}, {300, 200}, {-300, 200},
                                       50, {0, kLow, kHigh});
  EXPECT_TRUE(steps.stopped());
  EXPECT_EQ(filled, 3 * ShapeSteps::kPiecesBetweenEvents - 1);
}

TEST_F(ShapeOperations, FarAwayAndHugeTerrainDrawsWithoutFault) {
  // Corners at the limits of int must still give 4^3 = 64 pieces at depth 2.
  const WorldPoint far{2147483647, -2147483647};
  EXPECT_EQ(triangle(far, {-2147483647, 2147483647}, {0, 2147483647}, 2), 64);
}

TEST_F(ShapeOperations, ShadowEllipseDotsLieInTheCircleAndThickenToTheRight) {
  ShapeSteps steps(s);
  ShadowEllipse(s, steps, {0, 0}, 100, 1.0L, kLow);
  const Raster& p = s.ImageSurface;
  int left = 0, right = 0;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) {
      if (p.at(x, y) != kLow) continue;
      // World (0, 0) lands at pixel (320, 240); each dot must lie within the radius-100 circle,
      // with 200 of slack on the squared distance.
      const int dx = x - 320, dy = y - 240;
      EXPECT_LE(dx * dx + dy * dy, 100 * 100 + 200) << x << "," << y;
      EXPECT_GT(dx, -20);
      (dx < 40 ? left : right) += 1;
    }
  // Column 360 (dx = 40) splits the dots, and more of them lie to its right.
  EXPECT_GT(right, left);
  EXPECT_GT(left, 0);
}

TEST_F(ShapeOperations, ShadowsOfNoSizeOrHugeSizeAreSound) {
  ShapeSteps steps(s);
  ShadowEllipse(s, steps, {0, 0}, 0, 1.0L, kLow);
  ShadowEllipse(s, steps, {0, 0}, -5, 1.0L, kLow);
  EXPECT_TRUE(drawn().empty());
  // Vertices on one column: that column alone is stippled.
  ShadowTriangle(s, steps, {300, 100}, {300, 400}, {300, 250}, kLow);
  for (const auto& [colour, n] : drawn()) EXPECT_EQ(colour, kLow) << n;
  const Raster& p = s.ImageSurface;
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      if (p.at(x, y) == kLow) {
        EXPECT_EQ(x, 300);
      }
    }
  }
  // Only the picture's pixels are visited, however far the shapes reach.
  ShadowEllipse(s, steps, {0, 0}, 2147483647, 1.0L, kHigh);
  ShadowTriangle(s, steps, {-2147483647, -2147483647}, {2147483647, 0}, {0, 2147483647}, kHigh);
  EXPECT_GT(drawn()[kHigh], 0);
}

TEST_F(ShapeOperations, ShadowTriangleStipplesWithinItsColumnsAndRows) {
  ShapeSteps steps(s);
  ShadowTriangle(s, steps, {100, 100}, {300, 400}, {400, 150}, kLow);
  const Raster& p = s.ImageSurface;
  int dots = 0;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x)
      if (p.at(x, y) == kLow) {
        ++dots;
        EXPECT_GE(x, 100);
        EXPECT_LE(x, 400);
        EXPECT_GE(y, 100);
        EXPECT_LE(y, 400);
      }
  EXPECT_GT(dots, 0);
}

}  // namespace
}  // namespace vorlane
