/*
 * Tests the CentreCrossings counter on its own, then a full LorenzAttractor run on a 640 x 480
 * picture.
 */
#include "chaos/Lorenz.h"

#include <gtest/gtest.h>

#include "chaos/ChaosTestSupport.h"
#include "core/RenderFrame.h"

namespace vorlane {
namespace {

using testing::ChaosTest;

TEST(CentreCrossingsTest, CountsOnlyPassagesOverTheCentreColumn) {
  struct Case {
    int from, to;
    bool crosses;
  };
  // Centre column 320: reaching it from the left is no crossing, leaving it to the right is.
  for (const Case& c : {Case{300, 340, true}, Case{340, 300, true}, Case{319, 320, false},
                        Case{320, 321, true}, Case{321, 320, false}, Case{320, 319, true},
                        Case{100, 200, false}, Case{320, 320, false}}) {
    SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
    CentreCrossings crossings(320);
    // Whatever positions it is given, the first advance only places the pen and reports true.
    EXPECT_TRUE(crossings.advance(0, 0)) << "the first step sets the pen";
    EXPECT_EQ(crossings.advance(c.from, c.to), c.crosses);
  }
}

TEST(CentreCrossingsTest, StaysOnEntryZeroUntilTheCountReaches255) {
  CentreCrossings crossings(320);
  ASSERT_TRUE(crossings.advance(400, 400));
  // The count starts at 1, so 253 crossings leave it at 254.
  for (int i = 1; i <= 253; ++i) {
    ASSERT_TRUE(crossings.advance(i % 2 ? 400 : 200, i % 2 ? 200 : 400));
    ASSERT_EQ(crossings.colourEntry(), 0) << "after crossing " << i;
  }
  // Moving from 200 to 250 stays left of 320, so it is no crossing.
  EXPECT_FALSE(crossings.advance(200, 250));
  // This 254th crossing takes the count to 255, which moves the colour entry from 0 to 1.
  EXPECT_TRUE(crossings.advance(200, 400));
  EXPECT_EQ(crossings.colourEntry(), 1);
}

// Three views are drawn, with waits captured only after the first two; each view holds more than
// 1000 pixels of entry 0.
TEST_F(ChaosTest, LorenzDrawsThreeViewsAndWaitsAfterTheFirstTwo) {
  usePicture(640, 480, colours::Black);
  BeginRender(s);
  LorenzAttractor(s);
  EXPECT_EQ(s.state.ImageFileName, "A_LORENZ000.BMP");
  ASSERT_EQ(host.views.size(), 2u);
  const auto entryZero = [](int, int, Colour c) { return c == testing::entry256(0); };
  for (const Raster& view : {host.views[0], host.views[1], s.ImageSurface})
    EXPECT_GT(countWhere(view, entryZero), 1000);
  // The two captured views must differ.
  EXPECT_FALSE(samePixels(host.views[0], host.views[1]));
}

}  // namespace
}  // namespace vorlane
