// The vista composer's area fills: the gradient's rows of the 256-colour set and the texture's
// random dots.
#include "drawing/AreaFills.h"

#include <gtest/gtest.h>

#include "core/CanvasTestSupport.h"
#include "core/Session.h"
#include "support/TestHost.h"
#include "support/TestRegistry.h"

namespace vorlane {
namespace {

using canvastest::countColour;

// Entry i of the 256-colour set is a colour no other entry has.
Colour entryColour(int i) {
  return composeColour(i, 255 - i, 77);
}

class AreaFillsTest : public ::testing::Test {
 protected:
  AreaFillsTest() {
    for (int i = 0; i < 256; ++i) s.state.Colors256.setEntry(i, entryColour(i));
    s.ImageSurface.assign(Raster(64, 300));
  }

  // The entry each row of column x shows, or -1 for a row the fill left alone.
  std::vector<int> rowEntries(int x) const {
    std::vector<int> entries;
    for (int y = 0; y < s.ImageSurface.height(); ++y) {
      int found = -1;
      for (int i = 0; i < 256; ++i)
        if (s.ImageSurface.at(x, y) == entryColour(i)) found = i;
      entries.push_back(found);
    }
    return entries;
  }

  testing::TestHost host;
  Session s{host, testing::registryOf<>()};
};

TEST_F(AreaFillsTest, GradientOfOneRowUsesEntryZero) {
  GradientFill(s, {5, 10}, {40, 10});
  const std::vector<int> rows = rowEntries(20);
  EXPECT_EQ(rows[10], 0);
  EXPECT_EQ(rows[9], -1);
  EXPECT_EQ(rows[11], -1);
  // Each row is a line with the end point excluded.
  EXPECT_EQ(rowEntries(5)[10], 0);
  EXPECT_EQ(rowEntries(40)[10], -1);
}

TEST_F(AreaFillsTest, GradientOf255RowsStepsOneEntryPerRow) {
  GradientFill(s, {0, 0}, {30, 254});
  const std::vector<int> rows = rowEntries(10);
  for (int y = 0; y <= 254; ++y) EXPECT_EQ(rows[y], y) << "row " << y;
  EXPECT_EQ(rows[255], -1);
}

TEST_F(AreaFillsTest, FillsOfAnAreaGivenUpsideDownDrawNothing) {
  const Raster before = s.ImageSurface;
  GradientFill(s, {0, 50}, {30, 40});
  TextureFill(s, {0, 50}, {30, 40}, 6);
  TextureFill(s, {30, 40}, {0, 50}, 6);
  EXPECT_TRUE(samePixels(s.ImageSurface, before));
  EXPECT_EQ(s.random.seed, 0u) << "no draws for an empty area";
}

// One row: R(|y0 - y1|) = R(0) = 0, so all three draws of every pixel succeed: each pixel
// ends V4Color, then the next pixel's cross paints it V2Color; the rows above and below and the
// arms beyond the ends are V2Color.
TEST_F(AreaFillsTest, TextureOfOneRowMarksEveryPixel) {
  TextureFill(s, {10, 100}, {49, 100}, 6);
  const ProgramState& st = s.state;
  for (int x = 10; x <= 49; ++x) {
    EXPECT_EQ(s.ImageSurface.at(x, 100), x == 49 ? st.V4Color : st.V2Color) << x;
    EXPECT_EQ(s.ImageSurface.at(x, 99), st.V2Color) << x;
    EXPECT_EQ(s.ImageSurface.at(x, 101), st.V2Color) << x;
  }
  EXPECT_EQ(s.ImageSurface.at(9, 100), st.V2Color);
  EXPECT_EQ(s.ImageSurface.at(50, 100), st.V2Color);
  EXPECT_EQ(s.ImageSurface.at(8, 100), colours::White);
}

// Six draws per pixel, whatever the outcome, so a vista replays the same texture.
TEST_F(AreaFillsTest, TextureTakesSixDrawsPerPixelAndThickensWithDensity) {
  Random expected;
  for (int i = 0; i < 6 * 20 * 200; ++i) expected.R(1);
  TextureFill(s, {20, 50}, {39, 249}, 6);
  EXPECT_EQ(s.random.seed, expected.seed);
  const int sparse = s.ImageSurface.width() * s.ImageSurface.height() -
                     countColour(s.ImageSurface, colours::White);
  s.ImageSurface.fill(colours::White);
  TextureFill(s, {20, 50}, {39, 249}, 60);
  const int dense = s.ImageSurface.width() * s.ImageSurface.height() -
                    countColour(s.ImageSurface, colours::White);
  EXPECT_GT(sparse, 0);
  EXPECT_GT(dense, 2 * sparse);
}

TEST_F(AreaFillsTest, AreasFarOffThePictureEndWithoutDrawingForEveryPixel) {
  TextureFill(s, {-2000000000, -2000000000}, {2000000000, 2000000000}, 6);
  GradientFill(s, {-2000000000, -2000000000}, {2000000000, 2000000000});
  EXPECT_LT(countColour(s.ImageSurface, colours::White), 64 * 300);
}

}  // namespace
}  // namespace vorlane
