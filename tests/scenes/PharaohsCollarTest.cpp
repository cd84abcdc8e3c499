#include "scenes/PharaohsCollar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "scenes/SceneTestSupport.h"

namespace vorlane {
namespace {

using testing::kSceneColours16;

TEST(MidpointCircle, PointsLieOnTheCircleAndCloseIt) {
  for (int r : {0, 1, 2, 7, 40, 259}) {
    SCOPED_TRACE(r);
    std::set<std::pair<int, int>> points;
    midpointCircle(r, [&](int x, int y) { points.insert({x, y}); });
    for (const auto& [x, y] : points) EXPECT_LE(std::fabs(std::hypot(x, y) - r), 0.5) << x << y;
    // Each point of the outline has a neighbour on either side: no gaps.
    for (const auto& [x, y] : points) {
      int neighbours = 0;
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
          if ((dx != 0 || dy != 0) && points.count({x + dx, y + dy}) != 0) ++neighbours;
      if (r > 0) {
        EXPECT_GE(neighbours, 2) << x << "," << y;
      }
    }
    EXPECT_EQ(points.count({r, 0}) + points.count({0, r}) + points.count({-r, 0}), 3u);
  }
  int calls = 0;
  midpointCircle(-1, [&](int, int) { ++calls; });
  EXPECT_EQ(calls, 0);
}

class PharaohsCollarTest : public testing::SceneTest {};

// The rows of circles stand between two lines that the inversion maps to the rims of the two
// discs: every point of rows 3 to 13 (colour entries no bead uses) lies inside the large disc
// and outside the small one.
TEST_F(PharaohsCollarTest, InvertedRowsLieBetweenTheTwoRims) {
  runCircles(2);
  const Raster& p = s.ImageSurface;
  int rowPoints = 0;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) {
      const Colour c = p.at(x, y);
      bool rowColour = false;
      for (int entry = 3; entry <= 13; ++entry) rowColour |= c == kSceneColours16[entry];
      if (!rowColour) continue;
      ++rowPoints;
      EXPECT_LE(std::hypot(x - 319.5, y - 239.5), 220 + 1.5) << x << "," << y;
      EXPECT_GE(std::hypot(x - 319.5, y - 159.5), 140 - 1.5) << x << "," << y;
    }
  EXPECT_GT(rowPoints, 5000);
  EXPECT_GT(count(kSceneColours16[14]), 50000);  // the large disc shows around the rows
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(PharaohsCollarTest, AClickStopsTheRows) {
  runCircles(2);
  const Raster whole = s.ImageSurface;
  host.processEventsCalls = 0;
  clickAtProcessEvents(1);
  runCircles(2);
  EXPECT_FALSE(samePixels(whole, s.ImageSurface));
  EXPECT_EQ(host.processEventsCalls, 1);
}

}  // namespace
}  // namespace vorlane
