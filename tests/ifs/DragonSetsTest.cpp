#include "ifs/DragonSets.h"

#include <gtest/gtest.h>

#include "core/Dispatch.h"
#include "ifs/IfsTestSupport.h"

namespace vorlane {
namespace {

constexpr Colour kDragon = 0x00FF00;

class DragonSetsTest : public testing::IfsTest {
 protected:
  DragonSetsTest() {
    s.state.V1Color = kDragon;
    s.controls.setText("FDEditX", "0.15");
    s.controls.setText("IterationEdit", "2000");
  }

  Raster dragonButton() {
    s.random.seed = 0;
    EXPECT_TRUE(runHandler(s, "MGDragon3DOKClick"));
    return s.ImageSurface;
  }
};

// The slices' step is kept: the first run passes through -1 < B < 1 and leaves the step at
// 0.1, so the second run (from the same seed) stacks other slices; from then on it stays.
TEST_F(DragonSetsTest, SuccessiveThreeDimensionalRunsDifferByTheKeptStep) {
  const Raster first = dragonButton();
  EXPECT_EQ(dragonState(s).sliceStep, 0.1L);
  const Raster second = dragonButton();
  const Raster third = dragonButton();
  EXPECT_FALSE(samePixels(first, second));
  EXPECT_TRUE(samePixels(second, third));
}

TEST_F(DragonSetsTest, QZeroSetsTheSlicesFromOneToMinusOne) {
  s.controls.setText("QEdit", "0");
  dragonButton();
  const DragonState& kept = dragonState(s);
  EXPECT_EQ(kept.sliceStart, 1.0L);
  EXPECT_EQ(kept.sliceEnd, -1.0L);
  EXPECT_EQ(kept.sliceStep, 0.1L);
  EXPECT_GT(colourCounts().size(), 100u);  // the colour runs on from point to point
}

// The flat dragon goes on from where the previous run stopped; a lambda of 0 leaves no point
// to go on from, and the next run starts afresh.
TEST_F(DragonSetsTest, TheFlatDragonGoesOnFromTheKeptPoint) {
  s.controls.setText("AlphaEdit", "0");
  s.controls.setText("FDEditX", "1.5");
  const Raster first = dragonButton();
  const DragonState after = dragonState(s);
  EXPECT_NE(after.zRe, 0.50001L);
  const Raster second = dragonButton();
  EXPECT_FALSE(samePixels(first, second));
  EXPECT_GT(count(kDragon), 100);

  DrawDragon2D(s, 100, kDragon, 1.5L, 0, 0);
  EXPECT_EQ(dragonState(s).zRe, 0.50001L);
  EXPECT_EQ(dragonState(s).zIm, 0);
  clearPicture();
  DrawDragon2D(s, 2000, kDragon, 1.5L, 1.646009L, 0.967049L);
  EXPECT_GT(count(kDragon), 100);
}

}  // namespace
}  // namespace vorlane
