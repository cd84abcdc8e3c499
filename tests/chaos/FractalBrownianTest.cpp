#include "chaos/FractalBrownian.h"

#include <gtest/gtest.h>

#include "chaos/ChaosPagesTestSupport.h"
#include "chaos/RandomDispatch.h"

namespace vorlane {
namespace {

class FractalBrownianTest : public testing::ChaosPagesTest {
 protected:
  void displaySum(const char* t, const char* r = "1.1", const char* d = "2.2") {
    display(randompage::kMotionGroup, 2, "MGBMOKBtnClick",
            {{randompage::kTimeEdit, t}, {randompage::kREdit, r}, {randompage::kDEdit, d}});
  }
};

// Both curves start at the top-left corner and stay about the middle of a tall picture, so
// the titles stand alone: the first names the rounded t.
TEST_F(FractalBrownianTest, TitleNamesTheRoundedTime) {
  for (const char* t : {"50", "49.6"}) {
    usePicture(640, 1600, colours::Black);
    displaySum(t);
    const std::string title = "Fractaled Brownian iaw F1, D 50";
    EXPECT_TRUE(
        sameInside(s.ImageSurface, textsOnly({{{10, 10}, title}}), textCell({10, 10}, title)));
    EXPECT_NE(s.ImageSurface.at(0, 0), colours::Black);
    // The second title and curve in (|155 - red|, |155 - green|, |155 - blue|).
    EXPECT_GT(
        countWhere(s.ImageSurface, [](int, int y, Colour c) { return y > 40 && c == 0x9B9B9B; }),
        600);
  }
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(FractalBrownianTest, TimeZeroOrRNotAboveZeroIsReportedAndDrawsNothing) {
  struct Case {
    const char *t, *r;
  };
  for (const Case& c :
       {Case{"0", "1.1"}, Case{"0.4", "1.1"}, Case{"50", "0"}, Case{"50", "-2"}, Case{"50", "x"}}) {
    SCOPED_TRACE(::testing::Message() << c.t << " " << c.r);
    host.messages.clear();
    usePicture(64, 48, 0x123456);
    displaySum(c.t, c.r);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Fractal <t> needs t other than 0 and r above 0");
    EXPECT_EQ(countWhere(s.ImageSurface, [](int, int, Colour p) { return p != 0x123456; }), 0);
  }
}

}  // namespace
}  // namespace vorlane
