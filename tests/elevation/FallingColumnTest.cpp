/*
 * Tests the falling-column view. It checks the tables from makeColumnTables, the random viewpoint
 * chosen at the start and how changeColumnView shifts the slopes and viewpoint each frame. It
 * draws one frame with drawColumnFrame at full and narrow widths, and runs the whole FallingColumn
 * loop until a click. The tables and the viewpoint are the state carried from frame to frame.
 */
#include "elevation/FallingColumn.h"

#include <algorithm>

#include "core/Random.h"
#include "elevation/BumpsTestSupport.h"

namespace vorlane {
namespace {

using testing::BumpsTest;

TEST(ColumnTables, HoldTheSinesTheSlopesAndTheRippledQuarter) {
  const ColumnTables t = makeColumnTables();
  EXPECT_EQ(t.S[0], 0);
  // A turn spans 1024 entries scaled by 32767: a quarter turn at 256 gives the peak, three
  // quarters at 768 the trough.
  EXPECT_EQ(t.S[256], 32767);
  EXPECT_EQ(t.S[768], -32767);
  EXPECT_EQ(t.S[1280], 32767);  // the second turn repeats the first
  EXPECT_EQ(t.T[0], -8780);     // 32767 tan(-15 degrees)
  EXPECT_EQ(t.T[64], 0);
  // T must rise strictly over all 256 entries.
  for (int n = 1; n < 256; ++n) ASSERT_LT(t.T[n - 1], t.T[n]) << n;
  for (int a = 0; a < 256; ++a)
    for (int b = 0; b < 256; ++b) {
      const int m = t.M[a][b];
      // Only the quarter where both indices are below 128 holds values, all between 108 and 132;
      // every other entry is 0.
      if (a < 128 && b < 128) {
        ASSERT_GE(m, 108) << a << " " << b;
        ASSERT_LE(m, 132) << a << " " << b;
      } else {
        ASSERT_EQ(m, 0) << a << " " << b;
      }
    }
}

TEST(ColumnView, StartsInsideTheRippleAndKeepsItsSlopesInRange) {
  Random random;
  ColumnTables t = makeColumnTables();
  const std::int32_t spread = t.T[255] - t.T[0];
  for (int start = 0; start < 200; ++start) {
    const ColumnViewpoint v = chooseViewpoint(random);
    ASSERT_TRUE(v.x >= 50 && v.x <= 78 && v.y >= 50 && v.y <= 78);
    ASSERT_TRUE(v.height >= 125 && v.height <= 134);
    ASSERT_TRUE(v.heading >= 0 && v.heading <= 2046);
  }
  ColumnViewpoint v = chooseViewpoint(random);
  // T[255] may climb no higher than the larger of its start value and 30999, and the spread check
  // above means each change moves the whole table together.
  const std::int32_t highest = std::max(t.T[255], 30000 + 499 + 500);
  for (int frame = 0; frame < 100000; ++frame) {
    changeColumnView(t, v, random);
    ASSERT_EQ(t.T[255] - t.T[0], spread);
    ASSERT_LE(t.T[255], highest);
    ASSERT_GT(t.T[255], 20000);
    ASSERT_TRUE(v.heading >= 0 && v.heading <= 2047);
  }
}

TEST_F(BumpsTest, AColumnFrameFillsColumns120To375OfThe512Rows) {
  usePicture(500, 600);
  const ColumnTables t = makeColumnTables();
  drawColumnFrame(s, t, {.x = 60, .y = 60, .height = 130, .heading = 100});
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 500; ++x) {
      // The drawn strip is 256 columns wide from column 120 and 512 rows tall; every pixel outside
      // it stays black.
      const bool inStrip = x >= 120 && x <= 375 && y < 512;
      ASSERT_EQ(s.ImageSurface.at(x, y) != colours::Black, inStrip) << x << " " << y;
    }
  EXPECT_EQ(host.hiddenFX.back(), "FX: 511");
}

TEST_F(BumpsTest, AColumnFrameOnANarrowPictureDrawsWhatFits) {
  usePicture(130, 20);
  drawColumnFrame(s, makeColumnTables(), {.x = 60, .y = 60, .height = 130, .heading = 0});
  // On a 130-wide picture only columns 120 to 129 fit: 10 columns times 20 rows give 200 pixels.
  EXPECT_EQ(drawnPixels(), 10 * 20);
}

TEST_F(BumpsTest, TheColumnShowsItsReadoutsAndEndsOnAClick) {
  usePicture(400, 300);
  clickAtProcessEvents(4);
  // FallingColumn returns 4, the processing of events at which the click arrived.
  EXPECT_EQ(FallingColumn(s), 4);
  EXPECT_EQ(host.hiddenFX.front(), "FX:   22");
  EXPECT_EQ(host.hiddenFX.back(), "FX: ");
}

}  // namespace
}  // namespace vorlane
