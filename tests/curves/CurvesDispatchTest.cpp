/*
 * Drives the curves page through its Display handler and checks what each choice of group, item
 * and level produces. The count of lines in each drawing is the main sign of which curve and level
 * ran; the pictures the host keeps at each wait, the captions, the host's messages and the control
 * indexes cover the rest. Other tests cover the automatic series, stopping on a request, the order
 * of groups, levels held at their limits and the Display button's registration.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Dispatch.h"
#include "core/Registry.h"
#include "curves/CurvesDispatch.h"
#include "curves/CurvesTestSupport.h"

namespace vorlane {
namespace {

using namespace curves;
using testing::curveEntry16;
using testing::kCurveBackground;

// Adds nothing to CurvesTest; every test here uses its session, host and draw helpers.
class CurvesDispatchTest : public testing::CurvesTest {};

struct ItemCase {
  const char* group;
  int item;
  const char* name;
  // The only entry expected in linesPerDrawing when level index 1 is chosen.
  long long linesAtLevelOne;
};

// Level 1 of every item: which curve ran shows in its count of lines (polygons count their
// edges). Doubled levels, raised levels and the dragon's start line included.
TEST_F(CurvesDispatchTest, EveryItemDrawsItsCurveAtLevelOne) {
  // Names marked drawn at a higher level show what index 1 gives for that item; for example Peano
  // Mod gives 9 x 18 = 162, the first count of its series below, and Polya Gosper gives 343, its
  // level-3 count.
  const ItemCase cases[] = {
      {kCesaroSnowGroup, 0, "Cesaro, drawn at 2", 4},
      {kCesaroSnowGroup, 1, "Cesaro MD, drawn at 2", 8},
      {kCesaroSnowGroup, 2, "Cesaro x2, drawn at 2", 4},
      {kCesaroSnowGroup, 3, "Polya", 2},
      {kCesaroSnowGroup, 4, "Polya Gosper, drawn at 3", 343},
      {kCesaroSnowGroup, 5, "Snow 7", 7},
      {kCesaroSnowGroup, 6, "Snow Hall", 11},
      {kCesaroSnowGroup, 7, "Snow 13", 13},
      {kVonKochGroup, 0, "Snowflake", 12},
      {kVonKochGroup, 1, "Gosper", 18},
      {kVonKochGroup, 2, "Koch Hex 8", 48},
      {kVonKochGroup, 3, "Koch 3", 12},
      {kVonKochGroup, 4, "Koch 8", 32},
      {kVonKochGroup, 5, "Koch 18", 72},
      {kVonKochGroup, 6, "Koch 32", 128},
      {kVonKochGroup, 7, "Koch 50", 200},
      {kPeanoGroup, 0, "Peano", 9},
      {kPeanoGroup, 1, "Peano Mod, drawn at 2", 9 * 18},
      {kHilbertGroup, 0, "Hilbert", 3},
      {kHilbertGroup, 1, "Hilbert 2", 3},
      {kHilbertGroup, 2, "Hilbert 3D", 7},
      {kSierpinskiGroup, 0, "Sierpinski", 3},
      {kSierpinskiGroup, 1, "Sier Box: outer box, 1 + 8 cells", 4 * 10},
      {kSierpinskiGroup, 2, "Sier Gasket: outer, 1 + 3 inner", 3 * 5},
      {kDragonGroup, 0, "H - H Dragon: the start line", 1},
      {kDragonGroup, 1, "Twin Dragon: there and back", 4},
  };
  for (const ItemCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Exactly one drawing must be recorded, and no message may be raised.
    EXPECT_EQ(draw(c.group, c.item, 1), std::vector<long long>{c.linesAtLevelOne});
    EXPECT_TRUE(host.messages.empty());
  }
}

struct SeriesCase {
  const char* group;
  int item;
  const char* name;
  std::vector<long long> lines;  // of each drawing
  // How many pictures the host keeps, one for each wait for a click.
  int waits;
};

// The automatic series: the levels each member draws (seen in their line counts) and whether
// it waits for a click after each.
TEST_F(CurvesDispatchTest, TheAutomaticSeriesDrawsEachMembersLevels) {
  // Level index 0 runs the automatic series; Koch 3 triples each level (12, 36, 108, 324) and Twin
  // Dragon doubles from 4 to 128 over six levels, while a waits of 0 means the member draws its
  // levels without waiting.
  const SeriesCase cases[] = {
      {kVonKochGroup, 3, "Koch 3: 1-4", {12, 36, 108, 324}, 4},
      {kVonKochGroup, 6, "Koch 32: 1-3", {128, 4096, 131072}, 3},
      {kVonKochGroup, 7, "Koch 50: 1-2", {200, 10000}, 2},
      {kVonKochGroup, 0, "Snowflake: no waits", {12, 48, 192, 768}, 0},
      {kCesaroSnowGroup, 0, "Cesaro: 2, 4, 6, 8 without waits", {4, 16, 64, 256}, 0},
      {kCesaroSnowGroup, 1, "Cesaro MD", {8, 32, 128, 512}, 4},
      {kCesaroSnowGroup, 2, "Cesaro x2", {4, 16, 64, 256}, 4},
      {kCesaroSnowGroup, 4, "Polya Gosper: 2-4", {49, 343, 2401}, 3},
      {kPeanoGroup, 1, "Peano Mod: 2-5", {162, 1458, 13122, 118098}, 4},
      {kHilbertGroup, 2, "Hilbert 3D: 1-2", {7, 63}, 2},
      {kSierpinskiGroup, 1, "Sier Box: 1-3", {40, 4 * 74, 4 * 586}, 3},
      {kDragonGroup, 1, "Twin Dragon: 1-6", {4, 8, 16, 32, 64, 128}, 6},
  };
  for (const SeriesCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared so that each case counts only its own waits.
    host.views.clear();
    EXPECT_EQ(draw(c.group, c.item, 0), c.lines);
    EXPECT_EQ(static_cast<int>(host.views.size()), c.waits);
  }
}

TEST_F(CurvesDispatchTest, EachLevelOfTheSeriesReplacesTheLastAndShowsItsCaption) {
  // The Hilbert series leaves four kept pictures, one per level.
  draw(kHilbertGroup, 0, 0);
  ASSERT_EQ(host.views.size(), 4u);
  for (int level = 1; level <= 4; ++level) {
    s.ImageSurface.assign(host.views[level - 1]);
    // showsText writes with the canvas font colour, so that colour must be the level's own before
    // comparing.
    s.ImageSurface.canvas().font.colour = curveEntry16(level);
    EXPECT_TRUE(showsText({10, 10}, "Hilbert Level: " + std::to_string(level))) << level;
    EXPECT_GT(pixelsOf(curveEntry16(level)), 0) << level;
    // The previous level's colour must be gone, so each level replaces the last instead of drawing
    // over it.
    EXPECT_EQ(pixelsOf(curveEntry16(level - 1)), 0) << level;
  }
}

TEST_F(CurvesDispatchTest, NoIterationLevelAsksForOneAndDrawsNothing) {
  // Level index -1 means no level was chosen.
  choose(kVonKochGroup, 3, -1);
  display();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Please Select an Iteration amount level");
  EXPECT_EQ(host.messages[0].caption, "Iteration Choice Error");
  EXPECT_EQ(pixelsOf(kCurveBackground), 640 * 480);
  // The untouched picture must also have been copied to BackupBitmap as the finished one.
  EXPECT_TRUE(samePixels(s.BackupBitmap, s.ImageSurface)) << "the picture was finished";
}

TEST_F(CurvesDispatchTest, NoCurveChosenLeavesTheClearedPicture) {
  choose(kHilbertGroup, -1, 3);
  display();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(curveTrace(s).linesPerDrawing.empty());
  EXPECT_EQ(pixelsOf(kCurveBackground), 640 * 480);
}

TEST_F(CurvesDispatchTest, PeanoIsChosenAtStart) {
  // Only the level is set here; the test expects Peano's 9 lines at level 1, the choice the page
  // starts with.
  s.controls.setIndex(kIterationsGroup, 1);
  runHandler(s, "MGCOKClick");
  EXPECT_EQ(curveTrace(s).linesPerDrawing, std::vector<long long>{9});
}

TEST_F(CurvesDispatchTest, ChoosingInOneGroupClearsTheOtherFiveAndKeepsTheLevel) {
  for (const char* chosen : kGroups) {
    SCOPED_TRACE(chosen);
    // Every group starts with a choice, so the click must clear the other five itself.
    for (const char* group : kGroups) s.controls.setIndex(group, 1);
    s.controls.setIndex(kIterationsGroup, 5);
    // Each group's handler is registered under the group's name followed by Click.
    ASSERT_TRUE(runHandler(s, std::string(chosen) + "Click"));
    for (const char* group : kGroups) EXPECT_EQ(s.controls.index(group), group == chosen ? 1 : -1);
    EXPECT_EQ(s.controls.index(kIterationsGroup), 5);
  }
}

// Several groups with a choice (the command line can leave them so) are drawn in the
// groups' order, each replacing the last.
TEST_F(CurvesDispatchTest, GroupsAreDrawnInTheirOrder) {
  for (const char* group : kGroups) s.controls.setIndex(group, -1);
  s.controls.setIndex(kDragonGroup, 1);
  s.controls.setIndex(kHilbertGroup, 0);
  s.controls.setIndex(kCesaroSnowGroup, 4);
  s.controls.setIndex(kIterationsGroup, 1);
  display();
  // The counts 343 (Polya Gosper at 3), 3 (Hilbert) and 4 (Twin Dragon) come out in the order of
  // kGroups, not in the order the indexes were set.
  EXPECT_EQ(curveTrace(s).linesPerDrawing, (std::vector<long long>{343, 3, 4}));
}

// A level index beyond the group (only a program could set one) counts as the highest level.
TEST_F(CurvesDispatchTest, LevelsBeyondTheGroupAreHeldAtTheirLimits) {
  // Index 20 is held at Hilbert 3D's highest level: 511 lines follows the series' 7 and 63, and
  // the caption reads level 3.
  EXPECT_EQ(draw(kHilbertGroup, 2, 20), std::vector<long long>{511});
  EXPECT_TRUE(showsText({10, 10}, "Hilbert 3D Level: 3"));
  // Item indexes outside the group's three items find no procedure.
  EXPECT_EQ(curveProcedure(kHilbertGroup, 3), nullptr);
  EXPECT_EQ(curveProcedure(kHilbertGroup, -1), nullptr);
}

// A release over the picture while a long drawing lets events in ends the whole command:
// what was drawn stays, captioned, and becomes the finished picture.
TEST_F(CurvesDispatchTest, AClickOnThePictureStopsALongDrawing) {
  // The host's hook raises the stop request the first time events are let in.
  host.onProcessEvents = [this] { s.state.StopRequested = 1; };
  const std::vector<long long> lines = draw(kVonKochGroup, 7, 8);
  EXPECT_EQ(host.processEventsCalls, 1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_GT(lines[0], 0);
  // The full drawing would need 4 x 50^8 lines, so a smaller positive count shows it was cut
  // short.
  EXPECT_LT(lines[0], 4 * 6250000LL * 6250000LL /* 4 x 50^8 */);
  EXPECT_TRUE(showsText({10, 10}, "Von Koch 50 Level: 8"));
  EXPECT_TRUE(samePixels(s.BackupBitmap, s.ImageSurface));
}

TEST_F(CurvesDispatchTest, AStopEndsTheAutomaticSeries) {
  host.onProcessEvents = [this] { s.state.StopRequested = 1; };
  const std::vector<long long> lines = draw(kPeanoGroup, 1, 0);
  // The stop comes during level 5, so its count is below the full 118098 and only three waits
  // happened before it.
  EXPECT_EQ(lines.size(), 4u) << "levels 2, 3 and 4 are too short to let events in";
  EXPECT_EQ(host.views.size(), 3u);
  EXPECT_LT(lines.back(), 118098);
}

TEST_F(CurvesDispatchTest, TheDisplayButtonIsRegisteredWithItsCaptionAndHint) {
  // Looked up by the handler's name in the session's registry.
  const HandlerDef* h = s.registry.handler("MGCOKClick");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->caption, "&Display");
  EXPECT_EQ(h->hint, "Run Display|Run Curves selection onto Display");
  EXPECT_EQ(h->window, "TMathForm");
}

}  // namespace
}  // namespace vorlane
