/*
 * Tests Raster's pixel store. A new raster is all white. setSize keeps the existing pixels at the
 * top left and fills the added area with the canvas brush colour. Each row stores a pixel's bytes
 * as blue, green, red.
 */
#include "core/Raster.h"

#include <gtest/gtest.h>

namespace vorlane {
namespace {

TEST(Raster, FreshRasterIsWhite) {
  Raster r(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(r.at(x, y), colours::White);
}

TEST(Raster, GrowingKeepsTopLeftAndFillsWithBrushColour) {
  Raster r(2, 2);
  r.put(1, 1, 0x123456);
  r.canvas().brush.colour = 0x00FF00;
  r.setSize(3, 3);
  EXPECT_EQ(r.at(1, 1), 0x123456u);
  EXPECT_EQ(r.at(2, 2), 0x00FF00u);
  EXPECT_EQ(r.at(0, 0), colours::White);
}

TEST(Raster, RowsAreBlueGreenRed) {
  Raster r(1, 1);
  r.put(0, 0, composeColour(1, 2, 3));
  EXPECT_EQ(r.row(0)[0], 3);
  EXPECT_EQ(r.row(0)[1], 2);
  EXPECT_EQ(r.row(0)[2], 1);
}

}  // namespace
}  // namespace vorlane
