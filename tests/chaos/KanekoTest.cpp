/*
 * Tests for the Kaneko attractors, run either through the page's Display button or by calling
 * KanekoAttractor and Kaneko2Attractor directly. Each test first sets the picture with usePicture.
 * The checks read what the host recorded: host.views holds one copy of the picture per wait for a
 * click, host.hiddenFX holds the readout texts, and host.processEventsCalls counts event passes.
 * They cover the labels on each view, how many waits follow, where the first dots land, that
 * diverging runs stay off the outer ring, and that a click stops a long run.
 */
#include "chaos/Kaneko.h"

#include <gtest/gtest.h>

#include "chaos/AttractorsDispatch.h"
#include "chaos/ChaosTestSupport.h"
#include "core/RenderFrame.h"

namespace vorlane {
namespace {

using testing::ChaosTest;
using testing::entry256;

class KanekoTest : public ChaosTest {
 protected:
  // Runs a Kaneko item of the page's Display button with these edits.
  void display(int item, const std::vector<std::pair<const char*, const char*>>& edits) {
    // The group index is set first and the edits after it, so the click reads the new texts for
    // the chosen item.
    s.controls.setIndex(attractors::kStrangerGroup, item);
    for (const auto& [name, text] : edits) s.controls.setText(name, text);
    MGAOKClick(s);
  }
};

// With two views, the label steps the parameter by 0.01 between them: 1.3000 on the first view,
// then 1.3100.
TEST_F(KanekoTest, LabelsShowTheParameterBeforeItsStep) {
  usePicture(160, 60, colours::Black);
  display(0, {{"KEdit4", "2"}, {"KEdit5", "0"}});
  ASSERT_EQ(host.views.size(), 2u);
  const Raster first = textsOnly({{{10, 10}, "  1.3000"}});
  // Guards the pixel comparisons below: if no font is available, both label texts render as
  // nothing, and every samePixels check would pass for the wrong reason.
  ASSERT_FALSE(samePixels(first, textsOnly({{{10, 10}, "1.3000"}}))) << "no font to draw with";
  EXPECT_TRUE(samePixels(host.views[0], first));
  EXPECT_TRUE(samePixels(host.views[1], textsOnly({{{10, 10}, "  1.3100"}})));
}

// Kaneko.2 labels B to three places, stepping 1.750 to 1.770 over its two views.
TEST_F(KanekoTest, Kaneko2LabelsShowB) {
  usePicture(160, 60, colours::White);
  display(1, {{"k2Edit4", "2"}, {"k2Edit5", "0"}});
  ASSERT_EQ(host.views.size(), 2u);
  EXPECT_TRUE(samePixels(host.views[0], textsOnly({{{10, 10}, " 1.750"}})));
  EXPECT_TRUE(samePixels(host.views[1], textsOnly({{{10, 10}, " 1.770"}})));
  EXPECT_EQ(s.state.ImageFileName, "A_KANEK2000.BMP");
}

// Worked numbers: 31 views give 29 waits for Kaneko, and 37 give 35 for Kaneko.2. Small counts
// give one wait per view, and zero or negative counts give none.
TEST_F(KanekoTest, WaitsFollowTheViewsNumberedBelowTheDefaultCount) {
  struct Case {
    int item;
    const char* viewsEdit;
    const char* views;
    std::size_t waits;
  };
  for (const Case& c :
       {Case{0, "KEdit4", "3", 3}, Case{0, "KEdit4", "31", 29}, Case{0, "KEdit4", "0", 0},
        Case{1, "k2Edit4", "3", 3}, Case{1, "k2Edit4", "37", 35}, Case{2, "AHREdit3", "3", 3},
        Case{2, "AHREdit3", "-2", 0}}) {
    SCOPED_TRACE(::testing::Message() << "item " << c.item << ", views " << c.views);
    // host.views collects across loop passes, so it is emptied before each case.
    host.views.clear();
    usePicture(40, 30, colours::Black);
    // Both step edits are set in every case; the edit that the chosen item does not read is simply
    // left unused.
    display(c.item, {{c.viewsEdit, c.views}, {"KEdit5", "5"}, {"k2Edit5", "5"}});
    EXPECT_EQ(host.views.size(), c.waits);
  }
}

// A view count of 0 or -4 leaves every pixel at the background and sets only the two readout
// texts.
TEST_F(KanekoTest, NoViewsDrawNothingAndOnlySetTheReadout) {
  for (const char* views : {"0", "-4"}) {
    host.hiddenFX.clear();
    usePicture(40, 30, 0x123456);
    display(0, {{"KEdit4", views}});
    EXPECT_EQ(countWhere(s.ImageSurface, [](int, int, Colour c) { return c != 0x123456; }), 0);
    EXPECT_EQ(host.hiddenFX, (std::vector<std::string>{"Click image to do next view", "FX"}));
  }
}

// One or two points: the dots of the start state and of the state after one step, with the
// centre offsets taken crosswise, the state held to the shown range and the dot to the
// picture's inner border.
TEST_F(KanekoTest, DotsLandWhereTheMapPutsThem) {
  struct Case {
    bool second;  // Kaneko.2
    int width, height, points;
    long double a, b;  // Kaneko: A and Epsilon; Kaneko.2: A and B
    Point dot;
    int entry;
  };
  for (const Case& c : {
           // The dot's colour entry equals the number of the point that drew it.
           Case{false, 640, 480, 1, 1.3L, 0.1L, {269, 276}, 1},
           Case{false, 640, 480, 2, -100, 0.1L, {591, 57}, 2},
           Case{false, 640, 480, 2, 100, 0.1L, {243, 479}, 2},
           Case{false, 40, 400, 1, 1.3L, 0.1L, {39, 1}, 1},
           Case{true, 640, 480, 1, 0.3L, 1.75L, {280, 260}, 1},
           Case{true, 640, 480, 2, 0.3L, 1.75L, {511, 290}, 2},
           Case{true, 640, 160, 2, 0.3L, -100, {619, 159}, 2},
       }) {
    SCOPED_TRACE(::testing::Message() << (c.second ? "Kaneko.2 " : "Kaneko ") << c.width << "x"
                                      << c.height << ", dot " << c.dot.x << "," << c.dot.y);
    usePicture(c.width, c.height, colours::Black);
    if (c.second)
      Kaneko2Attractor(s, 1, c.points, c.a, c.b, 0);
    else
      KanekoAttractor(s, 1, c.points, c.a, c.b, 0);
    EXPECT_EQ(s.ImageSurface.at(c.dot.x, c.dot.y), entry256(c.entry));
    const int dots = countWhere(
        s.ImageSurface, [](int, int, Colour c) { return testing::entryOf256(c).has_value(); });
    // Every pixel that matches an entry of the 256 set is counted, so no point may draw more than
    // one dot.
    EXPECT_EQ(dots, c.points);
  }
}

// Parameters of 1e6 make the map diverge; even so, no dot may land on row 0 or column 0.
TEST_F(KanekoTest, DivergingParametersStayOnThePicture) {
  usePicture(64, 48, colours::Black);
  KanekoAttractor(s, 2, 3000, 1e6L, 1e6L, 1e6L);
  Kaneko2Attractor(s, 2, 3000, 1e6L, 1e6L, 1e6L);
  const int onOuterRing = countWhere(s.ImageSurface, [](int x, int y, Colour c) {
    return (x == 0 || y == 0) && testing::entryOf256(c).has_value();
  });
  EXPECT_EQ(onOuterRing, 0);
}

// Two billion points a view would freeze the window for minutes: a click on the picture ends the
// run with the view as drawn so far, and no wait for a click follows.
TEST_F(KanekoTest, AClickOnThePictureStopsALongView) {
  for (const bool second : {false, true}) {
    SCOPED_TRACE(second ? "Kaneko.2" : "Kaneko");
    usePicture(64, 48, colours::Black);
    host.views.clear();
    const int callsBefore = host.processEventsCalls;
    // The counter carries over between loop passes, so the fifth call is measured from
    // callsBefore.
    host.onProcessEvents = [&] {
      if (host.processEventsCalls - callsBefore == 5) s.state.StopRequested = 1;
    };
    if (second)
      Kaneko2Attractor(s, 1000, 2000000000, 0.3L, 1.75L, 0.01L);
    else
      KanekoAttractor(s, 1000, 2000000000, 1.3L, 0.1L, 0.01L);
    // The stopped run captures no view, so no wait for a click followed the stop.
    EXPECT_TRUE(host.views.empty());
    EXPECT_LT(host.processEventsCalls - callsBefore, 10);
    EXPECT_GT(countWhere(s.ImageSurface, [](int, int, Colour c) { return c != colours::Black; }),
              0);
    EXPECT_EQ(host.hiddenFX.back(), "FX");
    // Cleared so the stop hook cannot fire in a later pass or test.
    host.onProcessEvents = nullptr;
  }
}

}  // namespace
}  // namespace vorlane
