#include "chaos/NoiseTraces.h"

#include <gtest/gtest.h>

#include "chaos/ChaosPagesTestSupport.h"
#include "chaos/RandomDispatch.h"

namespace vorlane {
namespace {

using NoiseTracesTest = testing::ChaosPagesTest;

TEST_F(NoiseTracesTest, TracesReadNeitherROrD) {
  usePicture(320, 480, colours::Black);
  display(randompage::kMotionGroup, 3, "MGBMOKBtnClick");
  const Raster defaults = s.ImageSurface;
  display(randompage::kMotionGroup, 3, "MGBMOKBtnClick",
          {{randompage::kREdit, "7"}, {randompage::kDEdit, "0.1"}, {randompage::kTimeEdit, "0"}});
  EXPECT_TRUE(samePixels(s.ImageSurface, defaults));
  EXPECT_TRUE(host.messages.empty());
  // Each trace starts at the top-left corner; the middle one is drawn in (166, 166, 166)
  // away from black.
  EXPECT_NE(defaults.at(0, 0), colours::Black);
  EXPECT_GT(countWhere(defaults, [](int, int, Colour c) { return c == 0xA6A6A6; }), 160);
}

}  // namespace
}  // namespace vorlane
