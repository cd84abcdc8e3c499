/*
 * Tests the chaos drawing helpers: colour inversion, angle reduction to one turn before
 * conversion, mapping of points to pixels clamped to the int range, and clickWait turning the
 * current picture into a finished view.
 */
#include "chaos/ChaosDrawing.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "chaos/ChaosTestSupport.h"
#include "core/RenderFrame.h"

namespace vorlane {
namespace {

using testing::ChaosTest;

TEST(InverseColorTest, TurnsEachComponentAround) {
  EXPECT_EQ(InverseColor(0x123456), 0xEDCBA9u);
  EXPECT_EQ(InverseColor(colours::White), colours::Black);
  EXPECT_EQ(InverseColor(colours::Black), colours::White);
}

TEST(AngleToRadiansTest, BringsTheAngleIntoOneTurnAndUsesTheShortFactor) {
  struct Case {
    long double degrees, inTurn;
  };
  // -0.5 wraps to 359.5 and 3600000045 reduces to 45; exact equality holds because the expected
  // value multiplies by the same factor.
  for (const Case& c : {Case{45, 45}, Case{405, 45}, Case{-315, 45}, Case{360, 0}, Case{0, 0},
                        Case{-0.5L, 359.5L}, Case{90, 90}, Case{3600000045, 45}}) {
    SCOPED_TRACE(static_cast<double>(c.degrees));
    EXPECT_EQ(AngleToRadians(c.degrees), c.inTurn * 0.0174533L);
  }
  // An infinite angle stays infinite after reduction.
  EXPECT_TRUE(std::isinf(AngleToRadians(INFINITY)));
}

TEST(DotPixelTest, FarAwayPointsSaturateInsteadOfOverflowing) {
  const DotMapping mapping{0.5L, 0.25L, 10, 20};
  EXPECT_EQ(dotPixel(mapping, 1, 1), (Point{12, 16}));
  // Coordinates far outside the int range clamp to INT_MAX or INT_MIN instead of wrapping; NaN
  // lands on the values shown.
  EXPECT_EQ(dotPixel(mapping, 1e300L, -1e300L), (Point{INT_MAX, INT_MAX}));
  EXPECT_EQ(dotPixel(mapping, -1e300L, 1e300L), (Point{INT_MIN + 10, INT_MIN + 21}));
  EXPECT_EQ(dotPixel(mapping, NAN, NAN), (Point{INT_MIN + 10, INT_MAX}));
}

TEST_F(ChaosTest, ClickWaitMakesTheViewTheFinishedPicture) {
  usePicture(20, 10, colours::Black);
  BeginRender(s);
  pictureCanvas(s).setPixel(3, 4, colours::Lime);
  // The host records the picture at the wait and answers it at once.
  clickWait(s);
  ASSERT_EQ(host.views.size(), 1u);
  EXPECT_EQ(host.views[0].at(3, 4), colours::Lime);
  EXPECT_TRUE(samePixels(s.BackupBitmap, s.ImageSurface));
}

}  // namespace
}  // namespace vorlane
