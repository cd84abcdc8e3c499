#include "fractals/ColumnBlockWriter.h"

#include <gtest/gtest.h>

#include <vector>

namespace vorlane {
namespace {

constexpr Colour kFill = 0x111111;

Colour cellColour(int column, int row) {
  return (column + row) % 5 == 0 ? kKeepPixel : composeColour(column, row, 7);
}

// Columns 0..19 and 25..36 of a 37-wide picture: full blocks, a gap, a partial last block,
// and pixels that keep the fill.
TEST(ColumnBlockWriter, WritesEveryAddedColumnAndLeavesTheRestAlone) {
  Raster picture(37, 5);
  picture.fill(kFill);
  ColumnBlockWriter writer(picture, picture.height());
  std::vector<ColumnCell> cells(5);
  for (int c = 0; c < 37; ++c) {
    if (c >= 20 && c < 25) continue;
    for (int r = 0; r < 5; ++r) cells[r] = {c, cellColour(c, r)};
    writer.add(c, cells.data());
  }
  writer.flush();

  for (int c = 0; c < 37; ++c)
    for (int r = 0; r < 5; ++r) {
      const bool skipped = c >= 20 && c < 25;
      const Colour want = skipped || cellColour(c, r) == kKeepPixel ? kFill : cellColour(c, r);
      EXPECT_EQ(picture.at(c, r), want) << "column " << c << ", row " << r;
    }
}

}  // namespace
}  // namespace vorlane
