#include "chaos/HenonStairs.h"

#include <gtest/gtest.h>

#include "chaos/ChaosTestSupport.h"
#include "core/RenderFrame.h"

namespace vorlane {
namespace {

using HenonStairsTest = testing::ChaosTest;

// On an 8 x 8 picture the texts fall beyond it and the attractor reaches column 0 and
// row 0, which must stay empty; so must the last row and column.
TEST_F(HenonStairsTest, HenonStairsNeverDrawsOnTheOutermostRowsAndColumns) {
  usePicture(8, 8, 0x123456);
  BeginRender(s);
  HenonStairs(s);
  const Raster& p = s.ImageSurface;
  int inner = 0;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool outer = x == 0 || y == 0 || x == 7 || y == 7;
      if (outer)
        EXPECT_EQ(p.at(x, y), 0x123456u) << x << "," << y;
      else if (p.at(x, y) != 0x123456u)
        ++inner;
    }
  }
  EXPECT_GT(inner, 5);
  EXPECT_EQ(s.state.ImageFileName, kNoFractalPicture);
  EXPECT_EQ(host.processEventsCalls, 17);
  ASSERT_EQ(host.hiddenFX.size(), 18u);
  EXPECT_EQ(host.hiddenFX.front(), "HiddenFX Henon Attractor");
  EXPECT_EQ(host.hiddenFX.back(), "HiddenFX");
}

}  // namespace
}  // namespace vorlane
