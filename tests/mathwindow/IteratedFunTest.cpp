#include "mathwindow/IteratedFunDispatch.h"

#include <gtest/gtest.h>

#include "core/Dispatch.h"
#include "core/Registry.h"
#include "core/Session.h"
#include "mathwindow/MathWindow.h"
#include "support/TestHost.h"
#include "support/TestRegistry.h"

namespace vorlane {
namespace {

using namespace iterated_fun;

class IteratedFunTest : public ::testing::Test {
 protected:
  IteratedFunTest() { s.state.BackgroundColor = 0x123456; }

  std::vector<std::string> messageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : host.messages) {
      EXPECT_EQ(m.caption, "State of Confusion");
      texts.push_back(m.text);
    }
    return texts;
  }
  int pixelsOf(Colour c) const {
    int n = 0;
    const Raster& p = s.ImageSurface;
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x)
        if (p.at(x, y) == c) ++n;
    return n;
  }
  bool pictureIsCleared() const {
    const Raster& p = s.ImageSurface;
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x)
        if (p.at(x, y) != 0x123456u) return false;
    return true;
  }

  testing::TestHost host;
  Session s{host, testing::registryOf<registerMathWindow>()};
};

TEST_F(IteratedFunTest, ChoosingInOneGroupClearsTheOtherTwo) {
  for (const char* chosen : kGroups) {
    SCOPED_TRACE(chosen);
    for (const char* group : kGroups) s.controls.setIndex(group, 2);
    ASSERT_TRUE(runHandler(s, std::string(chosen) + "Click"));
    for (const char* group : kGroups) EXPECT_EQ(s.controls.index(group), group == chosen ? 2 : -1);
  }
}

TEST_F(IteratedFunTest, TreeChosenAfterFernRunsOnlyTheTree) {
  ASSERT_EQ(s.controls.index(kFunctionsGroup), 0);  // Fern
  s.state.Colors16.setEntry(10, 0x010203);          // the fern's colour
  s.controls.setIndex(kCirclesGroup, 0);
  runHandler(s, "MGCirclesRGClick");
  runHandler(s, "MGIFOKClick");
  EXPECT_TRUE(host.messages.empty());
  EXPECT_GT(pixelsOf(0x008080), 1000);  // the olive trunk
  EXPECT_EQ(pixelsOf(0x010203), 0);
}

// With an item chosen in every group (only a script can do that) all three draw, in the
// order vistas, circles, functions: the circles cover the night scene and the Sierpinski
// forest stands on the circles.
TEST_F(IteratedFunTest, GroupsAreLookedAtInTheOrderVistasCirclesFunctions) {
  constexpr Colour kCircleA = 0x010203;
  constexpr Colour kForest = 0xEDCBA9;  // the inverse of the background
  s.state.Colors16.setEntry(1, kCircleA);
  s.controls.setIndex(kFunctionsGroup, 9);
  s.controls.setIndex(kVistasGroup, 3);
  s.controls.setIndex(kCirclesGroup, 1);
  MGIFOKClick(s);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(host.hiddenFX.back(), "FX");  // the night scene ran
  // The first circle: centre (-405, 5), radius 625 pixels; below the forest's caption.
  int forestOnA = 0, restOfA = 0, circleA = 0;
  const Raster& p = s.ImageSurface;
  for (int y = 40; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) {
      if ((x + 405) * (x + 405) + (y - 5) * (y - 5) >= 620 * 620) continue;
      const Colour c = p.at(x, y);
      if (c == kForest) {
        ++forestOnA;
      } else {
        ++restOfA;
        circleA += c == kCircleA ? 1 : 0;
      }
    }
  EXPECT_GT(forestOnA, 100);
  EXPECT_EQ(circleA, restOfA);
}

// The level-n Sierpinski figure divides by n: a level below 1 is refused before anything is
// drawn, a bad number reported first.
TEST_F(IteratedFunTest, TheSierpinskiLevelMustBeOneOrMore) {
  s.controls.setIndex(kFunctionsGroup, 10);
  for (const char* level : {"0", "-3", "x"}) {
    host.messages.clear();
    s.ImageSurface.fill(0x00FF00);
    s.controls.setText(kSierpinskiEdit, level);
    MGIFOKClick(s);
    ASSERT_FALSE(host.messages.empty()) << level;
    EXPECT_EQ(host.messages.back().text,
              std::string("Sierpinski needs a level of 1 or more, not ") +
                  (level == std::string("-3") ? "-3" : "0"));
    EXPECT_EQ(pixelsOf(0x00FF00), 640 * 480) << level;
  }
  host.messages.clear();
  for (const char* level : {"1", "2", "4"}) {
    s.controls.setText(kSierpinskiEdit, level);
    MGIFOKClick(s);
    EXPECT_TRUE(host.messages.empty()) << level;
    EXPECT_EQ(pixelsOf(0x00FF00), 0) << level;
  }
}

TEST_F(IteratedFunTest, NothingChosenLeavesOnlyTheClearedPicture) {
  for (const char* group : kGroups) s.controls.setIndex(group, -1);
  MGIFOKClick(s);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(pictureIsCleared());
  EXPECT_TRUE(samePixels(s.BackupBitmap, s.ImageSurface));
}

}  // namespace
}  // namespace vorlane
