#include "turtle/TurtleDrawing.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <string>

#include "core/RenderFrame.h"
#include "turtle/TurtleTestSupport.h"

namespace vorlane {
namespace {

using testing::drawnBox;
using testing::turtleEntry16;
using testing::turtleEntry256;

class TurtleDrawingTest : public testing::TurtlePageTest {
 protected:
  // The cleared picture with only the title on it, in the given colour.
  Raster titleOnly(const std::string& title, Colour colour) const {
    Raster r(s.state.ImageWidth, s.state.ImageHeight);
    Canvas& c = r.canvas();
    c.brush.colour = s.state.BackgroundColor;
    c.fillRect({0, 0, r.width(), r.height()});
    c.font.colour = colour;
    c.textOut(10, 10, title);
    return r;
  }
};

// Level 1 of the Koch rule is its own eight commands, scaled into the box of three quarters
// of the picture: 480 pixels wide, its foot 72 pixels above the bottom.
TEST_F(TurtleDrawingTest, TheKochSegmentFillsTheThreeQuarterBox) {
  usePicture(640, 480);
  page("F", "F", {"F-F++F-F"}, "60", 0);
  run("TurtleOKClick");
  EXPECT_EQ(text("TStrLenEdit"), "8");
  EXPECT_EQ(drawnBox(s.ImageSurface), (Rect{96, 269, 576, 409}));
  EXPECT_TRUE(host.messages.empty());
}

// Each command j takes entry j mod 255 of the 256-colour set; "f" moves without drawing.
TEST_F(TurtleDrawingTest, MovesWithTheLiftedPenLeaveAGap) {
  page("FfF", "", {}, "90", 0);
  run("TurtleOKClick");
  const Raster& r = s.ImageSurface;
  EXPECT_EQ(drawnBox(r), (Rect{24, 102, 144, 103}));
  EXPECT_EQ(r.at(24, 102), turtleEntry256(1));
  EXPECT_EQ(r.at(63, 102), turtleEntry256(1));
  EXPECT_EQ(r.at(64, 102), colours::Black);
  EXPECT_EQ(r.at(103, 102), colours::Black);
  EXPECT_EQ(r.at(104, 102), turtleEntry256(3));
}

TEST_F(TurtleDrawingTest, TheTitleTakesTheLevelsColourOrShowsAboveFifteen) {
  usePicture(320, 60);
  set("TurtleFileEdit", "Plant.vla");
  page("", "F", {"FF"}, "60", 2);
  run("TurtleOKClick");
  EXPECT_TRUE(
      samePixels(s.ImageSurface, titleOnly("Turtle  Plant.vla Level: 3", turtleEntry16(3))));
  s.controls.setIndex("TurtleRG", 15);
  run("TurtleOKClick");
  EXPECT_TRUE(samePixels(s.ImageSurface, titleOnly("Turtle  Plant.vla Level: 16", colours::White)));
}

TEST_F(TurtleDrawingTest, AClosingBracketWithoutItsOpeningStopsTheDrawingThere) {
  page("F]F", "", {}, "90", 0);
  run("TurtleOKClick");
  EXPECT_EQ(drawnBox(s.ImageSurface), (Rect{24, 102, 144, 103}));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text,
            "Unbalanced brackets: command 2 is a \"]\" without a \"[\" before it.\r\n"
            "The drawing stops there.");
  EXPECT_EQ(text("TStrLenEdit"), "3");
}

TEST_F(TurtleDrawingTest, BranchesThatNeverCloseStopAtTheirLimit) {
  page("F", "F", {"[F[F"}, "90", 19);
  run("TurtleOKClick");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].text.find("opens more than 1048576 branches at once"),
            std::string::npos);
  EXPECT_TRUE(drawnBox(s.ImageSurface).has_value());
}

TEST_F(TurtleDrawingTest, WithoutTurnsOnlyTheTitleAndTheLengthShow) {
  page("F+F", "F", {"FF"}, "0", 1);
  run("TurtleOKClick");  // no angle at all: the page says so, once
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Gotta enter some kinda degree");
  EXPECT_FALSE(drawnBox(s.ImageSurface).has_value());
  EXPECT_EQ(text("TStrLenEdit"), "9");

  host.messages.clear();
  set("TCircledEdit", "00");
  run("TurtleOKClick");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text.rfind("The turtle cannot turn 0 times in a circle", 0), 0u);
  EXPECT_FALSE(drawnBox(s.ImageSurface).has_value());
}

TEST_F(TurtleDrawingTest, AStringWithoutMovesDrawsNothing) {
  page("+-[]|x", "", {}, "60", 0);
  run("TurtleOKClick");
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FALSE(drawnBox(s.ImageSurface).has_value());
  EXPECT_EQ(text("TStrLenEdit"), "5");
}

// Level 25 is far too long to draw; the length shows at once and a click ends the drawing.
TEST_F(TurtleDrawingTest, ALevelAboveTwentyShowsItsLength) {
  page("F", "F", {"F-F++F-F"}, "60", 20);
  clickAtProcessEvents(1);
  run("TurtleOKClick");
  EXPECT_EQ(text("TStrLenEdit"), "2627099782632788");
}

// Level 180 holds no string in memory: the heap stays as it was while it draws, and a click
// in each pass ends it.
TEST_F(TurtleDrawingTest, Level180DrawsInBoundedMemoryUntilClicked) {
  page("F", "F", {"F-F++F-F"}, "60", 24);
  const std::size_t before = mallinfo2().uordblks;
  std::size_t most = before;
  host.onProcessEvents = [&] {
    most = std::max(most, mallinfo2().uordblks);
    if (host.processEventsCalls % 3 == 0) s.state.StopRequested = 1;
  };
  run("TurtleOKClick");
  EXPECT_EQ(host.processEventsCalls, 6);  // three in the extent pass, three drawing
  EXPECT_LT(most - before, std::size_t{4} << 20);
  EXPECT_TRUE(drawnBox(s.ImageSurface).has_value());
  EXPECT_EQ(text("TStrLenEdit").substr(0, 3), "5.4");
  EXPECT_NE(text("TStrLenEdit").find("E+0108"), std::string::npos);
}

}  // namespace
}  // namespace vorlane
