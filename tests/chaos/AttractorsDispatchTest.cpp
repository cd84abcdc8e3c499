/*
 * Tests that the attractors page's OK handler runs the item of the first group with a choice, in
 * the order Strange, Stranger, Chemicals, Cycles. The picture name the run leaves in ImageFileName
 * tells which generator ran. Further tests cover the start-up choice, a press with nothing chosen,
 * how often events are processed, lenient reading of the edits, and how choosing in one group
 * clears the other three.
 */
#include <gtest/gtest.h>

#include "chaos/AttractorsDispatch.h"
#include "chaos/ChaosTestSupport.h"
#include "core/Dispatch.h"
#include "core/Registry.h"

namespace vorlane {
namespace {

using namespace attractors;

class AttractorsDispatchTest : public testing::ChaosTest {
 protected:
  // Sets all four group indices at once; -1 leaves a group without a choice.
  void select(int strange, int stranger, int chemicals, int cycles) {
    s.controls.setIndex(kStrangeGroup, strange);
    s.controls.setIndex(kStrangerGroup, stranger);
    s.controls.setIndex(kChemicalsGroup, chemicals);
    s.controls.setIndex(kCyclesGroup, cycles);
  }
};

// Which generator ran shows in the picture name it leaves (Henon Stairs leaves it alone).
TEST_F(AttractorsDispatchTest, TheFirstGroupWithAChoiceRunsItsItem) {
  struct Case {
    int strange, stranger, chemicals, cycles;
    const char* ranName;
  };
  // Earlier groups win even when later ones also hold a choice: {0, 2, 6, 0} runs Lorenz, and {-1,
  // 0, 6, 0} skips the empty Strange group and runs Kaneko.
  for (const Case& c :
       {Case{0, 2, 6, 0, "A_LORENZ000.BMP"}, Case{1, -1, -1, -1, "A_VORTEX000.BMP"},
        Case{2, 2, 6, 0, "A_DUFFNG000.BMP"}, Case{3, -1, -1, 0, "A_ROSSLR000.BMP"},
        Case{4, 0, 0, 0, kNoFractalPicture}, Case{-1, 0, 6, 0, "A_KANEKO000.BMP"},
        Case{-1, 1, 6, 0, "A_KANEK2000.BMP"}, Case{-1, 2, 6, 0, "A_HENON_000.BMP"},
        Case{-1, -1, 2, 0, "A_ST_CC0.BMP"}, Case{-1, -1, -1, 1, "A_LIMIT_000.BMP"}}) {
    SCOPED_TRACE(c.ranName);
    usePicture(64, 48, colours::Black);
    // Resetting the name is what makes item 4 of Strange, Henon Stairs, detectable, since it
    // leaves kNoFractalPicture in place.
    s.state.ImageFileName = kNoFractalPicture;
    select(c.strange, c.stranger, c.chemicals, c.cycles);
    MGAOKClick(s);
    EXPECT_EQ(s.state.ImageFileName, c.ranName);
    EXPECT_TRUE(host.messages.empty());
  }
}

TEST_F(AttractorsDispatchTest, RayleighIsChosenAtStart) {
  usePicture(64, 48, colours::Black);
  // Without select the groups keep the indices the registered page starts with, and the handler is
  // found by name through the registry.
  runHandler(s, "MGAOKClick");
  ASSERT_FALSE(host.hiddenFX.empty());
  EXPECT_EQ(host.hiddenFX.front(), "HiddenFX Rayleigh");
  EXPECT_EQ(s.state.ImageFileName, "A_LIMIT_000.BMP");
}

// The non-black background shows that the picture is cleared to it with nothing drawn, and the
// backup matching the surface shows the picture was still finished.
TEST_F(AttractorsDispatchTest, NoChoiceAsksForOneAndLeavesTheClearedPicture) {
  usePicture(64, 48, 0x123456);
  select(-1, -1, -1, -1);
  MGAOKClick(s);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Please Select an item to process first");
  EXPECT_EQ(host.messages[0].caption, kProgramCaption);
  EXPECT_EQ(countWhere(s.ImageSurface, [](int, int, Colour c) { return c != 0x123456; }), 0);
  EXPECT_TRUE(samePixels(s.BackupBitmap, s.ImageSurface)) << "the picture was finished";
}

// Duffing and Rossler draw their one view without letting events run; Henon Stairs lets
// them run once per colour and once at the end.
TEST_F(AttractorsDispatchTest, OneViewAttractorsProcessEventsOnlyWhereTheySay) {
  struct Case {
    int item, events;
    std::vector<std::string> readouts;
  };
  // Items 2, 3 and 4 are Duffing, Rossler and Henon Stairs; only Rossler leaves a readout, and
  // Henon's readouts are not compared.
  for (const Case& c : {Case{2, 0, {}}, Case{3, 0, {"FX"}}, Case{4, 17, {}}}) {
    SCOPED_TRACE(c.item);
    host.processEventsCalls = 0;
    host.hiddenFX.clear();
    usePicture(64, 48, colours::Black);
    select(c.item, -1, -1, -1);
    MGAOKClick(s);
    EXPECT_EQ(host.processEventsCalls, c.events);
    EXPECT_TRUE(host.views.empty());
    if (c.item != 4) {
      EXPECT_EQ(host.hiddenFX, c.readouts);
    }
  }
}

// Stranger item 0 is Kaneko. "2x" still yields exactly two recorded views, and "1.5y" raises no
// message. The second view equals a picture holding only its label, so no dots are drawn besides
// it.
TEST_F(AttractorsDispatchTest, ViewsAndPointsAreReadAsWholeNumbersWithoutComplaint) {
  usePicture(160, 60, colours::Black);
  select(-1, 0, -1, -1);
  s.controls.setText("KEdit4", "2x");
  s.controls.setText("KEdit5", "-3");
  s.controls.setText("KEdit1", "1.5y");
  MGAOKClick(s);
  EXPECT_TRUE(host.messages.empty());
  ASSERT_EQ(host.views.size(), 2u);
  EXPECT_TRUE(samePixels(host.views[1], textsOnly({{{10, 10}, "  1.5100"}})));
}

TEST_F(AttractorsDispatchTest, ChoosingInOneGroupClearsTheOtherThree) {
  for (const char* chosen : kGroups) {
    SCOPED_TRACE(chosen);
    select(1, 1, 1, 1);
    ASSERT_TRUE(runHandler(s, std::string(chosen) + "Click"));
    // Comparing pointers works here because group and chosen both come from the same kGroups
    // array.
    for (const char* group : kGroups) EXPECT_EQ(s.controls.index(group), group == chosen ? 1 : -1);
  }
}

}  // namespace
}  // namespace vorlane
