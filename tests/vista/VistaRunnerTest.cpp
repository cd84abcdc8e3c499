/*
 * Runs the vista composer on hand-made lists and checks the pixels drawn, the state left behind
 * and the messages: the set-up requirement, header-only lists, unknown, bad and unfinished blocks,
 * colour numbers, the borrowed colour set, placeholders, annotations and a run ended by a click.
 * It also covers the Gear button, which draws symbols from a list without opening the files that
 * list names. Every list comes from block and listOf, and every picture starts as the fixture's
 * background, which no test here draws.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "colours/ColourSets.h"
#include "drawing/VistaFontFile.h"
#include "vista/VistaGear.h"
#include "vista/VistaRunner.h"
#include "vista/VistaTestSupport.h"

namespace vorlane {
namespace {

using testing::block;
using testing::listOf;

// Colours keep red in the low byte and blue in the high one, so "V1: 255" draws kRed.
constexpr Colour kRed = 0x0000FF;
constexpr Colour kBlue = 0xFF0000;

std::vector<std::string> ellipse(int x0, int y0, int x1, int y1, Colour v1) {
  return block("dtEllipse", {"X : " + std::to_string(x0), "Y : " + std::to_string(y0),
                             "X2: " + std::to_string(x1), "Y2: " + std::to_string(y1),
                             "V1: " + std::to_string(v1), "V2: 0"});
}

class VistaRunner : public testing::VistaTest {
 protected:
  void run() { DIYRunClick(s); }
};

TEST_F(VistaRunner, RefusesUntilSetUp) {
  setList(listOf({ellipse(10, 10, 100, 100, kRed)}));
  run();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Vista must be set up\r\nprior to running Vista Symbolizer");
  EXPECT_EQ(host.messages[0].caption, "State of Confusion");
  EXPECT_EQ(drawnPixels(), 0);
}

TEST_F(VistaRunner, ListOfOnlyHeaderLinesDrawsAndShowsNothing) {
  setUp();
  setList({"Vista List", "Vista List", "Vista List"});
  run();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(drawnPixels(), 0);
}

TEST_F(VistaRunner, ListStartingWithATypeReportsItsFieldsAsUnknown) {
  setUp();
  // The list has no header. The first line takes the header's place, and each of the six field
  // lines is then reported as an unknown object, giving six messages, with nothing drawn.
  setList(ellipse(10, 10, 100, 100, kRed));
  run();
  ASSERT_EQ(host.messages.size(), 6u);
  EXPECT_EQ(host.messages[0].text,
            "State of Confusion\r\nUnknown Object found\r\nX : 10\r\nwhile running Vista");
  EXPECT_EQ(host.messages[5].text,
            "State of Confusion\r\nUnknown Object found\r\nV2: 0\r\nwhile running Vista");
  EXPECT_EQ(drawnPixels(), 0);
}

TEST_F(VistaRunner, DrawsShapesIntoTheStateAndReportsBadNumbers) {
  setUp();
  auto bad = ellipse(200, 200, 300, 260, kBlue);
  bad[1] = "X : 2x0";
  setList(listOf({ellipse(10, 10, 100, 100, kRed), bad}));
  run();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Error in File data Number: \r\n3\r\n 2x0");
  EXPECT_EQ(s.ImageSurface.at(55, 55), kRed);
  // The converted part (2) is used.
  EXPECT_EQ(s.ImageSurface.at(150, 230), kBlue);
  // After the run, the state holds the last block's second corner and V1.
  EXPECT_EQ(s.state.PolygonPoints[1], (Point{300, 260}));
  EXPECT_EQ(s.state.V1Color, kBlue);
}

TEST_F(VistaRunner, UnfinishedBlockIsReportedAndNotDrawn) {
  setUp();
  auto cut = ellipse(10, 10, 100, 100, kRed);
  // Only the type line, X, Y and X2 remain.
  cut.resize(4);
  setList(listOf({cut}));
  run();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text,
            "State of Confusion\r\nUnfinished Object found\r\ndtEllipse\r\nwhile running Vista");
  EXPECT_EQ(drawnPixels(), 0);
}

TEST_F(VistaRunner, ColoursAreSixtyFourBitNumbersCutToThirtyTwo) {
  setUp();
  setList(listOf(
      {block("dtRectangle", {"X : 0", "Y : 0", "X2: 10", "Y2: 10", "V1: 4294967551", "V2: -1"})}));
  run();
  EXPECT_TRUE(host.messages.empty());
  // 4294967551 is 2^32 + 255, so cutting it to 32 bits gives 0xFF, and -1 gives 0xFFFFFFFF.
  EXPECT_EQ(s.state.V1Color, 0xFFu);
  EXPECT_EQ(s.state.V2Color, 0xFFFFFFFFu);
}

TEST_F(VistaRunner, RampedBlankDrawsFromItsSetAndTheSetComesBack) {
  setUp();
  s.state.ColorSet256 = 2;
  FalseSets(s);
  const Colours256 before = s.state.Colors256;
  s.state.ColorSet256 = 3;
  FalseSets(s);
  const Colours256 third = s.state.Colors256;
  s.state.ColorSet256 = 2;
  FalseSets(s);
  // Sets 2 and 3 are made to differ, so that drawing from set 3 can be told apart from the current
  // set 2.
  ASSERT_NE(third.entry(0), before.entry(0));
  setList(listOf({block("dtVERectangle",
                        {"X : 10", "Y : 20", "X2: 200", "Y2: 275", "V1: 0", "V2: 0", "CC: 3"})}));
  run();
  // CC: 3 draws from set 3: the top row, y = 20, takes entry 0, and the bottom row, y = 275, takes
  // entry 254. After the run, set 2 and its colours are back.
  EXPECT_EQ(s.ImageSurface.at(100, 20), third.entry(0));
  EXPECT_EQ(s.ImageSurface.at(100, 275), third.entry(254));
  EXPECT_EQ(s.state.ColorSet256, 2);
  EXPECT_EQ(s.state.Colors256, before);
}

TEST_F(VistaRunner, FileObjectsWithoutAFileDrawTheirPlaceholder) {
  setUp();
  setList(listOf(
      {block("dtVCRectangle", {"X : 10", "Y : 10", "X2: 100", "Y2: 80", "V1: 255", "V2: 0", ""}),
       block("dtVTRectangle",
             {"X : 200", "Y : 10", "X2: 300", "Y2: 80", "V1: 255", "V2: 0", ""})}));
  run();
  EXPECT_TRUE(host.messages.empty());
  // Outline and hatch in V1, the background between the hatch lines.
  EXPECT_EQ(s.ImageSurface.at(10, 40), kRed);
  EXPECT_EQ(s.ImageSurface.at(250, 10), kRed);
  EXPECT_GT(count(kRed), 300);
  // All but the two rectangles' areas, 90 x 70 and 100 x 70, must still be background.
  EXPECT_GT(count(kBackground), 640 * 480 - 90 * 70 - 100 * 70);
}

TEST_F(VistaRunner, AnnotationReadsItsFontAndWritesTheText) {
  setUp();
  Font font;
  font.name = "DejaVu Sans";
  font.size = 20;
  // The font is saved to a file that the Annotation block names, and the run reads it back into
  // the state.
  ASSERT_TRUE(writeVistaFontFile("A.vft", font).ok);
  s.ImageSurface.canvas().font.colour = kRed;
  setList(listOf({block("Annotation", {"A.vft", "Hello", "X: 50", "Y: 60"})}));
  run();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(s.state.AnnotationFont, font);
  EXPECT_EQ(s.state.AnnotationText, "Hello");
  EXPECT_GT(drawnPixels(), 0);
}

TEST_F(VistaRunner, MissingAnnotationFontEndsTheRunWithTheErrorReport) {
  setUp();
  s.state.ColorSet256 = 2;
  setList(listOf(
      {block("dtVERectangle", {"X : 10", "Y : 20", "X2: 200", "Y2: 40", "V1: 0", "V2: 0", "CC: 4"}),
       block("Annotation", {"Missing.vft", "Hello", "X: 50", "Y: 60"}),
       ellipse(300, 300, 400, 400, kRed)}));
  run();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].text.find("Missing.vft"), std::string::npos);
  // The missing font ends the run, so the ellipse after it is not drawn, and colour set 4 from CC:
  // 4 is not changed back to 2, unlike in the ramped test above.
  EXPECT_EQ(count(kRed), 0);
  EXPECT_EQ(s.state.ColorSet256, 4);
}

TEST_F(VistaRunner, AClickOnThePictureEndsAHugeTerrain) {
  setUp();
  setList(listOf({block("dtVTriangle", {"X : 0", "Y : 400", "X2: 600", "Y2: 400", "X3: 300",
                                        "Y3: 10", "Z : 50", "E : 0", "V1: 255", "V2: 65280"}),
                  ellipse(10, 10, 100, 100, kBlue)}));
  // The fixture delivers a click on the picture during the run's fourth event processing; the
  // undrawn blue ellipse shows that the click ended the whole run, not only the terrain.
  clickAtProcessEvents(4);
  run();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_GT(drawnPixels(), 0);
  EXPECT_EQ(count(kBlue), 0);
}

class VistaGear : public testing::VistaTest {};

TEST_F(VistaGear, RefusesBeforeAListFileIsLoaded) {
  setUp();
  setList(listOf({ellipse(10, 10, 100, 100, kRed)}));
  DIYGearClick(s);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "A VL file must be loaded\r\nprior to running Gear Symbolizer");
  EXPECT_EQ(drawnPixels(), 0);
}

TEST_F(VistaGear, DrawsSymbolsWithoutOpeningFiles) {
  setUp();
  // A list file name is all Gear needs; T.vlt holds junk, and the absence of messages shows that
  // Gear never opens it.
  vistaState(s).VistaFileName = "scene.vlz";
  std::ofstream("T.vlt") << "not a tree file";
  const std::string treeEdit = s.controls.text("TreeXOEdit");
  setList(listOf({block("dtCSEllipse", {"X : 300", "Y : 300", "X2: 400", "Y2: 400", "Lx: 2",
                                        "Ly: 2", "V1: 16711680", "V2: 0"}),
                  block("dtVTRectangle", {"X : 10", "Y : 10", "X2: 100", "Y2: 80", "V1: 255",
                                          "V2: 0", std::filesystem::absolute("T.vlt").string()})}));
  DIYGearClick(s);
  EXPECT_TRUE(host.messages.empty());
  // The tree page's edit is unchanged, because Gear does not load the tree into its page.
  EXPECT_EQ(s.controls.text("TreeXOEdit"), treeEdit);
  EXPECT_EQ(s.ImageSurface.at(10, 40), kRed);
  EXPECT_EQ(s.ImageSurface.at(300, 350), kBlue);
  // Only the two symbols' areas, 91 x 71 and 101 x 101, may differ from the background.
  EXPECT_GT(count(kBackground), 640 * 480 - 91 * 71 - 101 * 101);
}

}  // namespace
}  // namespace vorlane
