/*
 * Tests HenonRange: a view is labelled with the angle it starts from but drawn after the step is
 * applied, and orbits stay off the picture's outer ring. The readouts end in the plain "HiddenFX".
 * The recording host keeps each view at its wait for a click and answers at once.
 */
#include "chaos/HenonRange.h"

#include <gtest/gtest.h>

#include "chaos/ChaosTestSupport.h"
#include "core/RenderFrame.h"

namespace vorlane {
namespace {

using testing::inside;

class HenonRangeTest : public testing::ChaosTest {
 protected:
  // Draws a single view and returns the one the host recorded.
  Raster firstView(long double angle, long double step) {
    host.views.clear();
    HenonRange(s, 1, angle, step);
    return host.views.at(0);
  }
};

// The first view is labelled with the angle before the step and drawn with the angle after
// it: against a view drawn with 1.44 itself it differs only where the labels differ.
TEST_F(HenonRangeTest, LabelsTheAngleBeforeTheStepAndDrawsWithTheAngleAfterIt) {
  usePicture(640, 480, colours::Black);
  const Raster stepped = firstView(1.42L, 0.02L);
  const Raster at144 = firstView(1.44L, 0);
  const Raster at142 = firstView(1.42L, 0);
  const Raster label142 = textsOnly({{{10, 10}, "Henon: 1.42000"}});
  const Raster label144 = textsOnly({{{10, 10}, "Henon: 1.44000"}});
  const Rect box = textBox({10, 10}, "Henon: 1.42000");

  int labelPixels = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      // Pixels where the stepped view differs from a plain 1.44 view must lie in the label box,
      // fall where the two labels differ, and show the 1.42 label.
      if (stepped.at(x, y) == at144.at(x, y)) continue;
      ASSERT_TRUE(inside(box, x, y)) << x << "," << y;
      ASSERT_NE(label142.at(x, y), label144.at(x, y)) << x << "," << y;
      EXPECT_EQ(stepped.at(x, y), label142.at(x, y)) << x << "," << y;
      ++labelPixels;
    }
  }
  EXPECT_GT(labelPixels, 0) << "the two labels differ on the picture";
  // Outside the label the stepped view differs from a plain 1.42 view, which shows the drawing did
  // not use the starting angle.
  const int otherDots = countWhere(
      stepped, [&](int x, int y, Colour c) { return !inside(box, x, y) && c != at142.at(x, y); });
  EXPECT_GT(otherDots, 100) << "1.42 itself draws other orbits";
}

TEST_F(HenonRangeTest, OrbitsKeepToThePictureAndTheReadoutEndsPlain) {
  usePicture(64, 48, colours::Black);
  // A huge angle and step still give three views, and the name of the Henon picture is left.
  HenonRange(s, 3, 100, 1e6L);
  EXPECT_EQ(host.views.size(), 3u);
  EXPECT_EQ(s.state.ImageFileName, "A_HENON_000.BMP");
  EXPECT_EQ(host.hiddenFX, (std::vector<std::string>{"Click image to do next view", "HiddenFX"}));
  // No dot in a 256-set colour lies on row 0 or column 0.
  const int onOuterRing = countWhere(s.ImageSurface, [](int x, int y, Colour c) {
    return (x == 0 || y == 0) && testing::entryOf256(c).has_value();
  });
  EXPECT_EQ(onOuterRing, 0);
  // Dots in entry 24 still appear, so orbits are drawn inside the picture.
  EXPECT_GT(
      countWhere(s.ImageSurface, [](int, int, Colour c) { return c == testing::entry256(24); }), 0);
}

}  // namespace
}  // namespace vorlane
