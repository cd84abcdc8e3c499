/*
 * Tests the colour-picker commands through the ColourSession fixture: single picks into the
 * 16-entry set and the 256-entry grid, the Open, Save, Clear, Random, Set, Subvert and Invert
 * handlers, and the two help buttons. The TestHost answers colour and file dialogs from queues,
 * and once a queue is empty the dialog acts as cancelled, as the cancelled pick and the cancelled
 * open show. Random results are checked against a Random reseeded from host.fixedClock.
 */
#include "colours/PickerCommands.h"

#include "colours/ColourTables.h"
#include "colours/ColourTestSupport.h"
#include "core/Random.h"

namespace vorlane {
namespace {

using testing::ColourSession;
using testing::readBytes;
using testing::writeBytes;

using SixteenPicks = ColourSession;
using ColourGrid = ColourSession;

TEST_F(SixteenPicks, PickedColourGoesStraightIntoTheSetAndThePanel) {
  host.colourAnswers.push_back(composeColour(10, 20, 30));
  pick16Colour(s, 4);
  EXPECT_EQ(s.state.Colors16.entry(4), composeColour(10, 20, 30));
  EXPECT_EQ(host.mousePanel.back(), "  Red: 10, Green: 20, Blue: 30");
  pick16Colour(s, 5);  // cancelled: the panel still shows the entry
  EXPECT_EQ(s.state.Colors16.entry(5), landforms16Table().entry(5));
  EXPECT_EQ(host.mousePanel.back(), "  Red: 128, Green: 128, Blue: 0");
  // Index 16 is past the sixteen entries, so nothing reaches the panel and it still holds two
  // lines.
  pick16Colour(s, 16);
  EXPECT_EQ(host.mousePanel.size(), 2u);
}

TEST_F(SixteenPicks, DialogStartsAtTheColourChosenLast) {
  struct RecordingHost : testing::TestHost {
    std::vector<Colour> starts;
    // Records each preset and then lets TestHost answer from its queue.
    std::optional<Colour> colourDialog(Colour initial) override {
      starts.push_back(initial);
      return testing::TestHost::colourDialog(initial);
    }
  } recording;
  // A second session on the same registry, so its dialogs go to the recording host.
  Session other(recording, s.registry);
  recording.colourAnswers.push_back(0x00ABCDEF);
  pick16Colour(other, 0);
  pick256Colour(other, 7);
  ASSERT_EQ(recording.starts.size(), 2u);
  // With nothing picked yet the first dialog starts at black.
  EXPECT_EQ(recording.starts[0], colours::Black);
  // The 256-entry dialog starts at the colour taken in the 16-entry pick, so both pickers share
  // the last choice.
  EXPECT_EQ(recording.starts[1], 0x00ABCDEFu);
}

TEST_F(SixteenPicks, SavedPicksReopenIdentically) {
  s.controls.setText(picker::Color16FileEdit, "MINE16.1CP");
  run("Color16RandomClick");
  const Colours16 saved = s.state.Colors16;
  run("Color16SaveClick");
  // Sixteen colours at four bytes each give 64 bytes.
  EXPECT_EQ(readBytes("MINE16.1CP").size(), 64u);
  const std::string bytes = readBytes("MINE16.1CP");
  run("Color16ClearClick");
  // The dialog answers with the full path in the temporary folder, and after opening the edit
  // holds that full path.
  host.dialogAnswers.push_back({folder.path() / "MINE16.1CP"});
  run("Color16OpenClick");
  EXPECT_EQ(s.state.Colors16, saved);
  EXPECT_EQ(s.controls.text(picker::Color16FileEdit), (folder.path() / "MINE16.1CP").string());
  run("Color16SaveClick");
  // Saving again, now to the full path, gives the first file byte for byte.
  EXPECT_EQ(readBytes(folder.path() / "MINE16.1CP"), bytes);
}

TEST_F(SixteenPicks, OpenProposesTheEditAndReportsAMissingFile) {
  host.dialogAnswers.push_back({"GONE.1CP"});
  run("Color16OpenClick");
  ASSERT_EQ(host.dialogsShown.size(), 1u);
  // The open dialog is proposed the name in the edit.
  EXPECT_EQ(host.dialogsShown[0].fileName, "COLOR16FILE.1CP");
  EXPECT_EQ(host.dialogsShown[0].filter, kGeneralOpenFilter);
  EXPECT_TRUE(host.saw("Color File does not exist"));
  EXPECT_EQ(s.controls.text(picker::Color16FileEdit), "COLOR16FILE.1CP");
  run("Color16OpenClick");  // cancelled
  // Only the missing-file message was shown; the cancelled open adds none.
  EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(SixteenPicks, RandomReseedsFromTheClockEveryTime) {
  run("Color16RandomClick");
  const Colours16 first = s.state.Colors16;
  run("Color16RandomClick");
  // Both runs reseed from the same fixed clock, so they draw the same colours.
  EXPECT_EQ(s.state.Colors16, first);
  Random expected;
  expected.reseed(host.fixedClock);
  // Each entry takes three draws of R(255), in red, green, blue order.
  for (int i = 0; i < 16; ++i) {
    const int r = static_cast<int>(expected.R(255));
    const int g = static_cast<int>(expected.R(255));
    const int b = static_cast<int>(expected.R(255));
    EXPECT_EQ(first.entry(i), composeColour(r, g, b)) << i;
  }
}

TEST_F(SixteenPicks, SubvertRampsInTheChosenColour) {
  struct Case {
    int item, entry;
    Colour expected;
  };
  // Each case selects an item of SubversionColorRG and checks one entry of the set that Subvert
  // builds from it.
  const Case cases[] = {{6, 15, composeColour(75, 75, 75)},
                        {0, 0, composeColour(0, 0, 255)},
                        {3, 1, composeColour(243, 243, 0)},
                        {5, 15, composeColour(75, 0, 0)}};
  for (const Case& c : cases) {
    s.controls.setIndex(picker::SubversionColorRG, c.item);
    run("Color16SubvertClick");
    EXPECT_EQ(s.state.Colors16.entry(c.entry), c.expected) << c.item;
  }
}

TEST_F(SixteenPicks, SetSixteenFollowsTheCheckedFixedSet) {
  struct Case {
    const char* menuHandler;
    const Colours16* table;  // null: nothing changes
  };
  const Case cases[] = {{"Win16Click", &win16Table()},
                        {"RGB16Click", &rgb16Table()},
                        {"Landforms16Click", &landforms16Table()},
                        {"ColorPicker16Click", nullptr}};
  for (const Case& c : cases) {
    run(c.menuHandler);
    // Clear comes before Set, so a Set that does nothing leaves the cleared set, which the white
    // comparison shows is all white.
    run("Color16ClearClick");
    run("Color16SetClick");
    Colours16 white;
    for (int i = 0; i < 16; ++i) white.setEntry(i, colours::White);
    EXPECT_EQ(s.state.Colors16, c.table ? *c.table : white) << c.menuHandler;
  }
}

TEST_F(SixteenPicks, InvertComplementsEveryComponent) {
  run("Color16InvertClick");
  EXPECT_EQ(s.state.Colors16.entry(0), composeColour(255, 255, 127));
  EXPECT_EQ(s.state.Colors16.entry(15), colours::White);
}

TEST_F(ColourGrid, InvertOnBlueMeanieRampsFromBlackToBlue) {
  run("BlueMeanie256Click");
  run("Color256SetClick");
  run("Color256InvertClick");
  // After the invert entry i is (0, 0, i), from black at 0 up to full blue at 255.
  for (int i : {0, 1, 128, 255})
    EXPECT_EQ(s.state.PickedColors256[static_cast<std::size_t>(i)], composeColour(0, 0, i));
}

TEST_F(ColourGrid, InvertWithABlackFirstEntryBlackensAll) {
  // Only entry 0 is set to black; the other entries keep their values.
  s.state.PickedColors256[0] = colours::Black;
  run("Color256InvertClick");
  for (Colour c : s.state.PickedColors256) ASSERT_EQ(c, colours::Black);
}

TEST_F(ColourGrid, SetTwoFiftySixOnlyForRampSets) {
  run("Color256ClearClick");
  // ColorPicker256 is not a ramp set, so Set leaves the cleared grid, whose entries are white.
  run("ColorPicker256Click");
  run("Color256SetClick");
  EXPECT_EQ(s.state.PickedColors256[0], colours::White);
  run("SmogFog256Click");
  run("Color256SetClick");
  // With SmogFog256 checked, Set fills the grid with its ramp, whose entry 1 is (254, 254, 254).
  EXPECT_EQ(s.state.PickedColors256[1], composeColour(254, 254, 254));
  run("Color256SubvertClick");
  EXPECT_EQ(s.state.PickedColors256, defaultPickerTable());
}

TEST_F(ColourGrid, RandomReseedsAndDrawsBelowSixteenMillion) {
  run("Color256RandomClick");
  Random expected;
  expected.reseed(host.fixedClock);
  // Each cell takes one R(16000000) draw in turn from the reseeded generator.
  for (Colour c : s.state.PickedColors256) ASSERT_EQ(c, expected.R(16000000));
}

TEST_F(ColourGrid, SaveWritesTheGridAndOpenLeavesTheEdit) {
  s.controls.setText(picker::Color256FileEdit, "GRID.2CP");
  run("Color256SaveClick");
  // The file is the default table in palette byte order, four bytes a colour.
  EXPECT_EQ(readBytes("GRID.2CP"), testing::paletteBytes(defaultPickerTable()));
  run("Color256ClearClick");
  host.dialogAnswers.push_back({folder.path() / "GRID.2CP"});
  run("Color256OpenClick");
  EXPECT_EQ(s.state.PickedColors256, defaultPickerTable());
  // Unlike the 16-entry Open, the edit keeps the name it held instead of taking the opened path.
  EXPECT_EQ(s.controls.text(picker::Color256FileEdit), "GRID.2CP");
}

TEST_F(ColourGrid, PickedCellShowsInThePanel) {
  host.colourAnswers.push_back(0x00030201);
  pick256Colour(s, 17);
  // The low three bytes of 0x00030201 are red 1, green 2 and blue 3.
  EXPECT_EQ(s.state.PickedColors256[17], 0x030201u);
  EXPECT_EQ(host.mousePanel.back(), "  Red: 1, Green: 2, Blue: 3");
}

TEST_F(ColourGrid, HelpButtonsOpenTheirTopics) {
  run("Color16HelpClick");
  run("Color256HelpClick");
  // Topics are recorded in the order the buttons were pressed.
  EXPECT_EQ(host.helpTopics, (std::vector<int>{1800, 1900}));
}

}  // namespace
}  // namespace vorlane
