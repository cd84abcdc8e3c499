#include "chaos/Walkers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "chaos/ChaosPagesTestSupport.h"
#include "chaos/RandomDispatch.h"

namespace vorlane {
namespace {

using testing::entry256;

constexpr int kCellar = 4, kWrapped = 5, kZapped = 6, kHiFi = 7;

class WalkersTest : public testing::ChaosPagesTest {
 protected:
  // Runs a walker on a picture of that size until the release at the n-th step.
  std::vector<Point> walk(int item, int width, int height, int steps,
                          Colour background = colours::Black) {
    usePicture(width, height, background);
    host.hiddenFX.clear();
    host.processEventsCalls = 0;
    releaseAt(steps);
    display(randompage::kMotionGroup, item, "MGBMOKBtnClick");
    std::vector<Point> positions;
    for (const std::string& readout : host.hiddenFX) {
      Point p;
      EXPECT_EQ(std::sscanf(readout.c_str(), "FX: %d, FY: %d", &p.x, &p.y), 2) << readout;
      positions.push_back(p);
    }
    return positions;
  }

  static bool onEdge(Point p, int width, int height) {
    return p.x == 0 || p.y == 0 || p.x == width - 1 || p.y == height - 1;
  }
};

TEST_F(WalkersTest, EdgeRules) {
  const Size picture{10, 5};
  struct Case {
    Point stepped, clamped, wrapped;
    bool inside;
  };
  for (const Case& c : {Case{{4, 2}, {4, 2}, {4, 2}, true}, Case{{-1, 2}, {0, 2}, {9, 2}, false},
                        Case{{10, -1}, {9, 0}, {0, 4}, false}, Case{{3, 5}, {3, 4}, {3, 0}, false},
                        Case{{9, 4}, {9, 4}, {9, 4}, true}}) {
    EXPECT_EQ(clampedToPicture(c.stepped, picture), c.clamped);
    EXPECT_EQ(wrappedAround(c.stepped, picture), c.wrapped);
    EXPECT_EQ(insidePicture(c.stepped, picture), c.inside);
  }
}

// Each walker takes steps until the release over the picture: the step in which it came is
// the last, and HiddenFX shows where the walker then stood. A release before the start (a
// stale request) does not stop it.
TEST_F(WalkersTest, EveryWalkerStopsAtTheStepOfTheReleaseOnly) {
  for (int item : {kCellar, kWrapped, kZapped, kHiFi}) {
    SCOPED_TRACE(item);
    s.state.JobActive = 1;
    s.state.StopRequested = 1;
    const std::vector<Point> positions = walk(item, 40, 30, 25);
    EXPECT_EQ(positions.size(), 25u);
    EXPECT_EQ(host.processEventsCalls, 25);
    EXPECT_EQ(s.state.JobActive, 1);
  }
}

TEST_F(WalkersTest, CellarWalkerStaysOnTheEdgeItIsPressedAgainst) {
  const std::vector<Point> path = walk(kCellar, 5, 4, 3000);
  int onEdges = 0;
  Point before{2, 1};
  for (Point p : path) {
    EXPECT_TRUE(insidePicture(p, {5, 4}));
    EXPECT_LE(std::abs(p.x - before.x), 1);
    EXPECT_LE(std::abs(p.y - before.y), 1);
    if (onEdge(p, 5, 4)) ++onEdges;
    before = p;
  }
  EXPECT_GT(onEdges, 1000);
  // Each dot mixes blue, green and red of three entries (blue 77 in the test's set).
  EXPECT_EQ(blueOf(s.ImageSurface.at(path.back().x, path.back().y)), 77);
}

TEST_F(WalkersTest, WrappedWalkerReappearsAtTheOppositeEdgeAndClimbsTheHitChain) {
  const std::vector<Point> path = walk(kWrapped, 5, 4, 3000);
  int wraps = 0;
  for (std::size_t i = 1; i < path.size(); ++i) {
    EXPECT_TRUE(insidePicture(path[i], {5, 4}));
    if (std::abs(path[i].x - path[i - 1].x) == 4 || std::abs(path[i].y - path[i - 1].y) == 3)
      ++wraps;
  }
  EXPECT_GT(wraps, 100);
  // 3000 visits on 20 pixels: most have reached the top of the chain.
  EXPECT_EQ(s.ImageSurface.at(path.back().x, path.back().y), colours::White);

  // One visit makes a black pixel blue; on white every visited pixel stays white.
  const Point visited = walk(kWrapped, 64, 48, 1).at(0);
  EXPECT_EQ(countWhere(s.ImageSurface, [](int, int, Colour c) { return c != colours::Black; }), 1);
  EXPECT_EQ(s.ImageSurface.at(visited.x, visited.y), colours::Blue);
  walk(kWrapped, 64, 48, 500, colours::White);
  EXPECT_EQ(countWhere(s.ImageSurface, [](int, int, Colour c) { return c != colours::White; }), 0);
}

// Leaving the picture sends the walker back to the centre and counts a zap; the count
// stands at the top-left corner. The first dot is in entry 2.
TEST_F(WalkersTest, ZappedWalkerRestartsFromTheCentreAndCountsTheZaps) {
  const std::vector<Point> first = walk(kZapped, 64, 48, 1);
  EXPECT_EQ(s.ImageSurface.at(first[0].x, first[0].y), entry256(2));

  int zaps = 0, steps = 0;
  host.onProcessEvents = [&] {
    ++steps;
    const std::string& last = host.hiddenFX.back();
    if (last == "FX: 32, FY: 24" && steps > 1) {
      // Back at the start: a zap when the step before stood on the edge.
      const std::string& before = host.hiddenFX[host.hiddenFX.size() - 2];
      Point p;
      std::sscanf(before.c_str(), "FX: %d, FY: %d", &p.x, &p.y);
      if (onEdge(p, 64, 48) && ++zaps == 3) s.state.StopRequested = 1;
    }
    if (steps == 1000000) s.state.StopRequested = 1;
  };
  usePicture(64, 48, colours::Black);
  display(randompage::kMotionGroup, kZapped, "MGBMOKBtnClick");
  ASSERT_EQ(zaps, 3);
  EXPECT_EQ(host.hiddenFX.back(), "FX: 32, FY: 24");
  EXPECT_TRUE(sameInside(s.ImageSurface, textsOnly({{{1, 1}, "3"}}), textCell({1, 1}, "3")));
  EXPECT_EQ(countWhere(s.ImageSurface, [](int, int, Colour c) { return c == entry256(255); }), 0);
}

TEST_F(WalkersTest, HiFiLinesStepUpToFiveAndRestartFromTheCentre) {
  const std::vector<Point> path = walk(kHiFi, 40, 30, 2000);
  const Point start{19, 14};
  Point before = start;
  int restarts = 0;
  for (Point p : path) {
    EXPECT_TRUE(insidePicture(p, {40, 30}));
    if (p == start && (std::abs(p.x - before.x) > 5 || std::abs(p.y - before.y) > 5))
      ++restarts;
    else {
      EXPECT_LE(std::abs(p.x - before.x), 5);
      EXPECT_LE(std::abs(p.y - before.y), 5);
    }
    before = p;
  }
  EXPECT_GT(restarts, 0);
}

}  // namespace
}  // namespace vorlane
