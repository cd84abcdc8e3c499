/*
 * Tests the colour tables and the colour menu commands. The table tests call ColourTables
 * directly. The menu tests run a click handler by name in a ColourSession and then read s.state
 * together with the menu checks; for the loaded-file items the fixture writes the palette file
 * first, in the format paletteBytes gives.
 */
#include "colours/ColourSets.h"

#include "colours/ColourTables.h"
#include "colours/ColourTestSupport.h"
#include "core/MainMenuNames.h"

namespace vorlane {
namespace {

using testing::ColourSession;
using testing::paletteBytes;
using testing::writeBytes;

// Counts how many of the given menu items are checked, for tests where exactly one, two or none
// must be.
int countChecked(const Session& s, auto items) {
  int n = 0;
  for (const auto& item : items) n += s.controls.checked(item.itemName) ? 1 : 0;
  return n;
}

// Each ramp starts at a full colour in entry 0 and reaches black at entry 255.
TEST(ColourTables, RampsRunFromFullStrengthToBlack) {
  struct Case {
    int set;
    Colour first;
  };
  const Case cases[] = {{1, 0xFF0000}, {2, 0xFFFF00}, {3, 0x00FF00}, {4, 0x00FFFF},
                        {5, 0xFF00FF}, {6, 0x0000FF}, {7, 0xFFFFFF}};
  for (const Case& c : cases) {
    EXPECT_EQ(rampColour(c.set, 0), c.first) << c.set;
    EXPECT_EQ(rampColour(c.set, 255), colours::Black) << c.set;
  }
  // Set 1 drops by one per entry: entry 1 is 254 where entry 0 is 255.
  EXPECT_EQ(rampColour(1, 1), composeColour(0, 0, 254));
}

// Rows 0 to 6 lose 12 per column, so column 15 is 255 - 180 = 75. Later rows lose 14, so column 15
// is 45 and column 1 of row 13 is 241.
TEST(ColourTables, DefaultPickerRowsStepByTwelveThenFourteen) {
  const auto& grid = defaultPickerTable();
  EXPECT_EQ(grid[0], composeColour(0, 0, 255));
  EXPECT_EQ(grid[15], composeColour(0, 0, 75));  // a = 255 - 12 * 15
  EXPECT_EQ(grid[6 * 16 + 15], composeColour(75, 75, 75));
  EXPECT_EQ(grid[7 * 16 + 15], composeColour(0, 0, 45));  // b = 255 - 14 * 15
  EXPECT_EQ(grid[13 * 16 + 1], composeColour(0, 241, 0));
  EXPECT_EQ(grid[15 * 16 + 15], composeColour(45, 0, 0));
}

TEST(ColourTables, SixteenColourTablesKeepTheirOddEntries) {
  EXPECT_EQ(win16Table().entry(7), composeColour(192, 192, 192));
  EXPECT_EQ(rgb16Table().entry(1), composeColour(225, 0, 0));
  EXPECT_EQ(rgb16Table().entry(11), composeColour(0, 0, 240));
  EXPECT_EQ(landforms16Table().entry(0), composeColour(0, 0, 128));
  EXPECT_EQ(landforms16Table().entry(15), colours::Black);
}

using ColourMenus = ColourSession;

TEST_F(ColourMenus, BlueMeanieRunsFromBlueToBlack) {
  run("BlueMeanie256Click");
  EXPECT_EQ(s.state.ColorSet256, 1);
  EXPECT_EQ(s.state.Colors256.entry(0), composeColour(0, 0, 255));
  EXPECT_EQ(s.state.Colors256.entry(255), colours::Black);
  EXPECT_TRUE(checked("BlueMeanie256"));
  EXPECT_EQ(countChecked(s, kColourSet256Items), 1);
}

// The entries edited beforehand survive both clicks, so neither click rewrote its table.
TEST_F(ColourMenus, ChoosingACheckedSetDoesNothing) {
  s.state.Colors16.setEntry(0, 0x123456);
  s.state.Colors256.setEntry(0, 0x654321);
  run("Landforms16Click");
  run("AquaMarine256Click");
  EXPECT_EQ(s.state.Colors16.entry(0), 0x123456u);
  EXPECT_EQ(s.state.Colors256.entry(0), 0x654321u);
}

// The 16-colour picker discards the edited entry and takes the whole landforms table, and the
// check moves from Landforms16 to ColorPicker16.
TEST_F(ColourMenus, ColorPicker16ReplacesPicksWithLandforms) {
  s.state.Colors16.setEntry(3, 0x010203);
  run("ColorPicker16Click");
  EXPECT_EQ(s.state.Colors16, landforms16Table());
  EXPECT_TRUE(checked("ColorPicker16"));
  EXPECT_FALSE(checked("Landforms16"));
}

// The 256 set becomes a copy of the picked grid, including entries edited by hand.
TEST_F(ColourMenus, ColorPicker256CopiesTheGrid) {
  s.state.PickedColors256[200] = 0x0A0B0C;
  run("ColorPicker256Click");
  EXPECT_EQ(s.state.Colors256.entry(200), 0x0A0B0Cu);
  EXPECT_EQ(s.state.Colors256.entry(0), defaultPickerTable()[0]);
}

// A missing 256 palette shows an open error and changes neither table, and it also leaves every
// 256 item unchecked.
TEST_F(ColourMenus, MissingPaletteFileLeavesTablesAndNo256Check) {
  const Colours256 before256 = s.state.Colors256;
  const auto beforeGrid = s.state.PickedColors256;
  s.state.Color256TooFileName = "MISSING.2CP";
  run("LoadedToo56Click");
  EXPECT_TRUE(host.saw("Color File does not exist"));
  EXPECT_EQ(host.messages.back().caption, "Open Error");
  EXPECT_EQ(countChecked(s, kColourSet256Items), 0);
  EXPECT_EQ(s.state.Colors256, before256);
  EXPECT_EQ(s.state.PickedColors256, beforeGrid);
}

// A missing 16-colour file shows one message but, unlike the 256 case, still checks Loaded16 while
// keeping the colours.
TEST_F(ColourMenus, MissingLoaded16FileKeepsColoursButChecksTheItem) {
  const Colours16 before = s.state.Colors16;
  s.state.Color16FileName = "MISSING.1CP";
  run("Loaded16Click");
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Color File does not exist");
  EXPECT_EQ(s.state.Colors16, before);
  EXPECT_TRUE(checked("Loaded16"));
  EXPECT_EQ(countChecked(s, kColourSet16Items), 1);
}

// The pattern i * 0x010203 is cut to 24 bits so each entry is a plain colour; after loading, the
// file fills both the grid and the set.
TEST_F(ColourMenus, Loaded256FillsTheGridAndTheSet) {
  std::array<Colour, 256> palette{};
  for (std::size_t i = 0; i < palette.size(); ++i)
    palette[i] = static_cast<Colour>(i * 0x010203) & 0xFFFFFFu;
  writeBytes("COLORFILE.2CP", paletteBytes(palette));
  run("Loaded256Click");
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(s.state.PickedColors256, palette);
  EXPECT_EQ(s.state.Colors256.entry(100), palette[100]);
  EXPECT_TRUE(checked("Loaded256"));
}

// The file holds three whole entries and two bytes of a fourth. Entries 0 to 2 are stored, entry 3
// keeps its old value, and a message naming the file appears under the program caption.
TEST_F(ColourMenus, ShortLoaded256FileKeepsTheEntriesReadAndStops) {
  const std::array<Colour, 3> head{0x111111, 0x222222, 0x333333};
  writeBytes("COLORFILE.2CP", paletteBytes(head) + "\x44\x44");  // half a fourth entry
  const Colours256 before = s.state.Colors256;
  const Colour fourth = s.state.PickedColors256[3];
  run("Loaded256Click");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].caption, kProgramCaption);
  EXPECT_NE(host.messages[0].text.find("COLORFILE.2CP"), std::string::npos);
  EXPECT_EQ(s.state.PickedColors256[2], 0x333333u);
  EXPECT_EQ(s.state.PickedColors256[3], fourth);
  EXPECT_EQ(s.state.Colors256, before);  // the load ended before the copy
}

TEST_F(ColourMenus, LoadedSixteenReadsTheFileIntoTheSet) {
  const auto& win = win16Table();
  std::array<Colour, 16> palette{};
  for (int i = 0; i < 16; ++i) palette[static_cast<std::size_t>(i)] = win.entry(i);
  writeBytes("COLOR16FILE.1CP", paletteBytes(palette));
  run("Loaded16Click");
  EXPECT_EQ(s.state.Colors16, win);
}

// With the mine colour equal to red, both items are checked, and clicking either checked item
// changes nothing.
TEST_F(ColourMenus, MineEqualToPureRedChecksBothAndBlocksBoth) {
  s.state.MineColor = colours::Red;
  run("BgMineClick");
  EXPECT_EQ(s.state.BackgroundColor, colours::Red);
  EXPECT_TRUE(checked("BgRed"));
  EXPECT_TRUE(checked("BgMine"));
  EXPECT_EQ(countChecked(s, kBackgroundItems), 2);
  s.state.BackgroundColor = 0x123456;  // a change either item would undo
  run("BgRedClick");
  run("BgMineClick");
  EXPECT_EQ(s.state.BackgroundColor, 0x123456u);
}

// FalseColors checks every item whose colour equals the background. Worked case: 0x777777 matches
// both the mine and the bomb colour, so both items are checked. A colour matching no item leaves
// every item unchecked.
TEST_F(ColourMenus, BackgroundChecksFollowTheColour) {
  struct Case {
    Colour background, mine, bomb;
    std::vector<std::string> checkedItems;
  };
  const Case cases[] = {
      {0x123456, 0x800080, 0xFFFF00, {}},
      {0x777777, 0x777777, 0x777777, {"BgMine", "BgBomb"}},
      {0xFFFF00, 0x800080, 0xFFFF00, {"BgAqua", "BgBomb"}},
      {0x000000, 0x800080, 0xFFFF00, {"BgBlack"}},
  };
  for (const Case& c : cases) {
    s.state.BackgroundColor = c.background;
    s.state.MineColor = c.mine;
    s.state.BombColor = c.bomb;
    FalseColors(s);
    std::vector<std::string> got;
    for (const BackgroundItem& item : kBackgroundItems)
      if (checked(item.itemName)) got.emplace_back(item.itemName);
    EXPECT_EQ(got, c.checkedItems) << std::hex << c.background;
  }
}

// Each click flips both the check and the flag.
TEST_F(ColourMenus, FractalBackTogglesItsCheckAndTheFlag) {
  run("FractalBackClick");
  EXPECT_TRUE(checked(menu::FractalBack));
  EXPECT_EQ(s.state.FractalBack, 1);
  run("FractalBackClick");
  EXPECT_FALSE(checked(menu::FractalBack));
  EXPECT_EQ(s.state.FractalBack, 0);
}

// Set numbers 6 and 11 lie outside the range the apply calls take, so the tables stay as they were
// and no message appears.
TEST_F(ColourMenus, SetNumbersOutOfRangeChangeNothing) {
  const Colours16 before16 = s.state.Colors16;
  s.state.ColorSet16 = 6;
  s.state.ColorSet256 = 11;
  ApplyColorSet16(s);
  ApplyColorSet256(s);
  EXPECT_EQ(s.state.Colors16, before16);
  EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace vorlane
