#include "chaos/MidpointPaths.h"

#include <gtest/gtest.h>

#include "chaos/ChaosPagesTestSupport.h"
#include "chaos/RandomDispatch.h"
#include "core/Random.h"
#include "core/Rounding.h"

namespace vorlane {
namespace {

using testing::entry256;

class MidpointPathsTest : public testing::ChaosPagesTest {
 protected:
  // Item 0 or 1 with the r edit, the clock at the given millisecond.
  Raster drawPath(int item, const char* r, int millisecond) {
    host.fixedClock.set({12, 34, 56, millisecond});
    display(randompage::kMotionGroup, item, "MGBMOKBtnClick", {{randompage::kREdit, r}});
    return s.ImageSurface;
  }
};

TEST_F(MidpointPathsTest, ASeedGivesTheSamePathEveryTimeAndZeroFollowsTheGenerator) {
  Random random;
  random.seed = 1;
  const MidpointValues seeded = midpointPath1D(random, 110);
  EXPECT_EQ(midpointPath1D(random, 110), seeded);
  const MidpointValues first = midpointPath1D(random, 0);
  EXPECT_NE(midpointPath1D(random, 0), first);

  // Midpoint 128 is displaced by scale times 2^-0.87 (ln 2 as 0.693147): never more than six
  // such deviations from the mean of the ends.
  EXPECT_NEAR(static_cast<double>(midpointRatio(0.87L)), 0.547147, 1e-6);
  EXPECT_LE(std::fabs(seeded[128] - (seeded[0] + seeded[256]) / 2), 6 * 80 * 0.5472L);
}

TEST_F(MidpointPathsTest, TwoDimensionalPathOfASeedStartsAndEndsOnTheRisingDiagonal) {
  Random random;
  const MidpointPath2D path = midpointPath2D(random, 110);
  EXPECT_EQ(path.x[0], path.y[0]);
  EXPECT_EQ(path.x[256], path.y[256]);
  EXPECT_NE(path.x[0], path.x[256]);
  EXPECT_NE(path.x[128], path.y[128]);
  const MidpointPath2D unseeded = midpointPath2D(random, 0);
  EXPECT_NE(unseeded.x[0], unseeded.y[0]);

  // Drawn about the centre of the picture, y upward, in entry 0.
  usePicture(640, 480, colours::Black);
  const Raster picture = drawPath(1, "1.1", 0);
  EXPECT_EQ(picture.at(320 + rnd(path.x[0]), 240 - rnd(path.y[0])), entry256(0));
  EXPECT_EQ(picture.at(320 + rnd(path.x[128]), 240 - rnd(path.y[128])), entry256(0));
}

TEST_F(MidpointPathsTest, OneDimensionalPathOfSeed110IsTheSameEveryRun) {
  usePicture(640, 300, colours::Black);
  const Raster first = drawPath(0, "1.1", 1);
  EXPECT_TRUE(samePixels(drawPath(0, "1.1", 2), first));
  EXPECT_FALSE(samePixels(drawPath(0, "0", 1), drawPath(0, "0", 2)));
}

// On a picture wider than 592 the path still spans only x = 80 .. 592; the axis crosses the
// whole picture on row (H - 1) div 2.
TEST_F(MidpointPathsTest, OneDimensionalPathKeepsToItsColumnsOnAWidePicture) {
  usePicture(800, 301, colours::Black);
  const Raster picture = drawPath(0, "1.1", 0);
  for (int x = 0; x < 799; ++x) EXPECT_NE(picture.at(x, 150), colours::Black) << x;
  int pathDots = 0;
  for (int y = 0; y < 301; ++y) {
    for (int x = 0; x < 800; ++x) {
      if (y == 150 || picture.at(x, y) == colours::Black) continue;
      EXPECT_GE(x, 80);
      EXPECT_LE(x, 592);
      EXPECT_EQ(picture.at(x, y), entry256(0));
      ++pathDots;
    }
  }
  EXPECT_GT(pathDots, 256);
}

// The path's colour is entry seed div 255; seeds beyond 0 .. 65279 take the nearest end of
// the set.
TEST_F(MidpointPathsTest, PathColourFollowsTheSeedAndStaysInTheSet) {
  struct Case {
    const char* r;
    int entry;
  };
  for (const Case& c : {Case{"300", 117}, Case{"652.79", 255}, Case{"652.8", 255},
                        Case{"1e12", 255}, Case{"-2", 0}, Case{"-3", 0}}) {
    SCOPED_TRACE(c.r);
    usePicture(640, 4001, colours::Black);
    const Raster picture = drawPath(0, c.r, 0);
    const int dots = countWhere(picture, [&](int, int y, Colour colour) {
      return y != 2000 && colour == entry256(c.entry);
    });
    EXPECT_GT(dots, 256);
  }
}

TEST_F(MidpointPathsTest, SeedComesFromRTimes100Rounded) {
  EXPECT_EQ(seedFromR(1.1L), 110);
  EXPECT_EQ(seedFromR(0.125L), 12);  // 12.5 rounds to even
  EXPECT_EQ(seedFromR(-3), -300);
  EXPECT_EQ(seedFromR(1e30L), INT_MAX);
}

}  // namespace
}  // namespace vorlane
