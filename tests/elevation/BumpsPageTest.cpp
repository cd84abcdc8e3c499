/*
 * Checks the Bumps page through its controls and handlers. It covers the edit texts and the item
 * list the page starts with, and how FClearClick rewrites the edits and reads the picture size
 * into the page state. It also covers how FOKClick behaves with no item chosen, with a lattice
 * grid out of range, and with the looping items that end on a click. Each test sets controls, runs
 * a handler through the fixture's helpers, then reads pixels, control texts or the host's
 * messages.
 */
#include "elevation/BumpsTestSupport.h"

namespace vorlane {
namespace {

using testing::BumpsTest;

// Zx and Zy start at 640 and 480 although the fixture's picture is 160 x 120, so the start texts
// do not follow the picture until the page is reset.
TEST_F(BumpsTest, ThePageStartsWithItsDefaults) {
  const std::pair<const char*, const char*> edits[] = {
      {bumps::kREdit, "3.0"},  {bumps::kDEdit, "0.3"}, {bumps::kGEdit, "90"}, {bumps::kHEdit, "20"},
      {bumps::kIEdit, "2"},    {bumps::kKEdit, "20"},  {bumps::kXEdit, "0"},  {bumps::kYEdit, "0"},
      {bumps::kZxEdit, "640"}, {bumps::kZyEdit, "480"}};
  for (const auto& [name, text] : edits) EXPECT_EQ(s.controls.text(name), text) << name;
  EXPECT_EQ(s.controls.index(bumps::kGroup), 0);
  EXPECT_EQ(s.controls.def(bumps::kGroup).items.size(), 10u);
}

TEST_F(BumpsTest, SetUpCanvasResetsTheEditsAndReadsThePlaceBack) {
  // Every numeric edit gets "77x" so that the later checks prove the handler rewrote it; Zx and Zy
  // are left alone because the handler fills them from the picture.
  for (const char* name : {bumps::kREdit, bumps::kDEdit, bumps::kGEdit, bumps::kHEdit,
                           bumps::kIEdit, bumps::kKEdit, bumps::kXEdit, bumps::kYEdit})
    s.controls.setText(name, "77x");
  // The size is set before the handler runs, so 800 x 600 must reach both the Zx/Zy edits and
  // canvasZx/canvasZy.
  usePicture(800, 600);
  runHandler(s, "FClearClick");
  EXPECT_EQ(s.controls.text(bumps::kREdit), "3.0");
  EXPECT_EQ(s.controls.text(bumps::kIEdit), "2");
  EXPECT_EQ(s.controls.text(bumps::kXEdit), "0");
  EXPECT_EQ(s.controls.text(bumps::kZxEdit), "800");
  EXPECT_EQ(s.controls.text(bumps::kZyEdit), "600");
  const BumpsState& state = bumpsState(s);
  EXPECT_EQ(state.canvasZx, 800);
  EXPECT_EQ(state.canvasZy, 600);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(BumpsTest, DisplayWithNothingChosenOnlyFinishes) {
  s.ImageSurface.fill(0x123456);
  // Index -1 chooses no item; the picture and its backup keep the fill colour, so nothing was
  // drawn or cleared.
  display(-1);
  EXPECT_EQ(s.ImageSurface.at(5, 5), 0x123456u);
  EXPECT_EQ(s.BackupBitmap.at(5, 5), 0x123456u);
}

TEST_F(BumpsTest, TheLatticeRefusesAGridItCannotDraw) {
  // "0" and "-4" lie below the range 1 to 1000 and "1001" above it; messages are cleared each
  // round so that exactly one report per value is counted.
  for (const char* steps : {"0", "-4", "1001"}) {
    s.controls.setText(bumps::kGEdit, steps);
    host.messages.clear();
    display(bumps::kSinLattice);
    ASSERT_EQ(host.messages.size(), 1u) << steps;
    EXPECT_EQ(host.messages[0].text,
              std::string("Sin Lattice needs 1 to 1000 grid steps [g], not ") + steps);
    EXPECT_EQ(drawnPixels(), 0);
  }
}

// Each loop that runs until the picture is clicked ends at the release over the picture.
TEST_F(BumpsTest, EveryLoopStopsOnAReleaseOverThePicture) {
  usePicture(640, 480);
  for (int item : {bumps::kRotatingCube, bumps::kFallingColumn, bumps::kAggregation,
                   bumps::kBottomCentre, bumps::kCentroid}) {
    // The counter is reset for each item so that the click comes on that item's third processing
    // of events; the loop must then stop after exactly 3 calls, having drawn something and left
    // the backup equal to the picture.
    host.processEventsCalls = 0;
    clickAtProcessEvents(3);
    display(item);
    EXPECT_EQ(host.processEventsCalls, 3) << item;
    EXPECT_EQ(s.state.StopRequested, 1) << item;
    EXPECT_GT(drawnPixels(), 0) << item;
    EXPECT_TRUE(samePixels(s.ImageSurface, s.BackupBitmap)) << item;
  }
}

}  // namespace
}  // namespace vorlane
