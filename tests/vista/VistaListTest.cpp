/*
 * Tests the vista composer's list buttons and tool buttons against a VistaTest session: set up,
 * Add writing the block of a palette item, saving, loading and appending .vlz lists, copying to
 * the clipboard, the bitmap and object file loaders, the font, the land pick and the message
 * buttons. Each dialog answer is pushed onto the test host before the click that opens the dialog,
 * and the host records the messages, the dialogs and the windows it was shown, so the tests check
 * those records. Files are made by relative name inside the fixture's own folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/BmpFile.h"
#include "mainwindow/VistaPicks.h"
#include "support/Rle8Bitmap.h"
#include "vista/VistaListCommands.h"
#include "vista/VistaTestSupport.h"
#include "vista/VistaTools.h"

namespace vorlane {
namespace {

namespace fs = std::filesystem;
using testing::block;
using testing::listOf;

// The file is read in binary mode, so its "\r\n" line ends reach the comparison unchanged.
std::string fileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class VistaList : public testing::VistaTest {
 protected:
  // Returns only the lines this Add appended, found by saving the list size before the click; it
  // is empty when Add refuses. For example, with a one-line list, add(1) returns the 13 lines that
  // follow the header.
  std::vector<std::string> add(int item) {
    const std::size_t before = list().size();
    s.controls.setIndex(diy::kPalette, item);
    DIYAddClick(s);
    return {list().begin() + static_cast<long>(before), list().end()};
  }
};

TEST_F(VistaList, SetUpTogglesClearsThePictureAndAddsAHeader) {
  // The picture is filled with a marked colour first, so the count of 0 below proves that set up
  // cleared it.
  s.ImageSurface.fill(0x123456);
  DIYSetupClick(s);
  EXPECT_EQ(vistaState(s).VistaSetUp, 1);
  EXPECT_TRUE(s.controls.checked(diy::kSetIndicator));
  EXPECT_EQ(list(), (std::vector<std::string>{"Vista List"}));
  EXPECT_EQ(count(0x123456), 0);
  DIYSetupClick(s);
  EXPECT_EQ(vistaState(s).VistaSetUp, 0);
  EXPECT_FALSE(s.controls.checked(diy::kSetIndicator));
  // A third click sets up again and adds a second header without removing the first, so the list
  // now has two header lines.
  DIYSetupClick(s);
  EXPECT_EQ(list(), (std::vector<std::string>{"Vista List", "Vista List"}));
}

TEST_F(VistaList, AddWritesTheBlocksOfThePaletteItems) {
  EXPECT_TRUE(add(0).empty()) << "refused before set up";
  setUp();
  s.controls.setText(diy::kXEdit, "12");
  s.controls.setText(diy::kYEdit, "34");
  s.controls.setText(diy::kWxEdit, "56");
  // Y2 is copied into the list as the edit's text, and "x78" shows that the text is not checked as
  // a number.
  s.controls.setText(diy::kHyEdit, "x78");
  s.state.PolygonPoints[2] = {7, 8};
  s.state.PolygonPoints[3] = {9, 10};
  s.state.V1Color = 255;
  // 0xFFFFFFFF is written as "V2: -1", so colours go into the list as signed 32-bit numbers.
  s.state.V2Color = 0xFFFFFFFF;
  s.state.LightningPick = 1;
  EXPECT_EQ(add(1), (std::vector<std::string>{"dtVRectangle", "X : 12", "Y : 34", "X2: 56",
                                              "Y2: x78", "X3: 7", "Y3: 8", "X4: 9", "Y4: 10",
                                              "Z : 6", "E : 0", "V1: 255", "V2: -1"}));
  // This Add has cleared the light pick set above.
  EXPECT_EQ(s.state.LightningPick, 0);
  const auto pandora = add(5);
  // Item 5's block has ten lines: V4 appears twice, and the second V4 holds 6.
  ASSERT_EQ(pandora.size(), 10u);
  EXPECT_EQ(pandora[8].substr(0, 4), "V4: ");
  EXPECT_EQ(pandora[9], "V4: 6");
  // Item 6 ends with CC: 2, the colour set field that the run reads when it draws a ramped
  // rectangle.
  EXPECT_EQ(add(6).back(), "CC: 2");
  EXPECT_EQ(add(9)[7], "Lx: 2");
  // When no object file has been chosen, item 12's last line is empty; when no bitmap has been
  // chosen, item 19's last line is "NONE.BMP".
  EXPECT_EQ(add(12).back(), "") << "no object file chosen";
  EXPECT_EQ(add(19).back(), "NONE.BMP");
}

TEST_F(VistaList, SaveAndLoadReproduceTheListLineForLine) {
  setUp();
  const std::vector<std::string> lines =
      listOf({block("dtLine", {"X : 1", "Y : 2", "X2: 3", "Y2: 4", "V1: 5", "V2: 6"}),
              {"", "  odd line  "}});
  setList(lines);
  host.dialogAnswers.push_back({"scene.vlz"});
  DIYSaveClick(s);
  EXPECT_EQ(fileText("scene.vlz").substr(0, 12), "Vista List\r\n");
  // Saving leaves the current list file name empty; only Load sets it, as checked below.
  EXPECT_EQ(vistaState(s).VistaFileName, "");
  // The list is cleared before loading, so the comparison shows only what was read back from the
  // file.
  setList({});
  host.dialogAnswers.push_back({"scene.vlz"});
  DIYLoadClick(s);
  EXPECT_EQ(list(), lines);
  EXPECT_EQ(vistaState(s).VistaFileName, "scene.vlz");
  host.dialogAnswers.push_back({"scene.vlz"});
  DIYAddLoadClick(s);
  // Add Load appends the file's lines to the list instead of replacing it, so the list's length
  // doubles.
  EXPECT_EQ(list().size(), 2 * lines.size());
  // Index 1 is the Load dialog, since Save opened dialog 0; it offers only .vlz files and starts
  // with no file name.
  EXPECT_EQ(host.dialogsShown[1].filter, "Vista (*.vlz)|*.vlz");
  EXPECT_EQ(host.dialogsShown[1].fileName, "");
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(VistaList, LoadIgnoresOtherExtensionsAndReportsUnreadableFiles) {
  setList({"Vista List", "kept"});
  // The .txt file holds a valid header but is skipped because of its extension, and no message is
  // shown for it.
  std::ofstream("scene.txt") << "Vista List\r\n";
  host.dialogAnswers.push_back({"scene.txt"});
  DIYLoadClick(s);
  // A folder named with an upper-case .VLZ passes the extension check, but it cannot be read, so
  // it produces one of the two messages; the missing file produces the other.
  fs::create_directory("folder.VLZ");
  host.dialogAnswers.push_back({"folder.VLZ"});
  DIYLoadClick(s);
  host.dialogAnswers.push_back({"missing.vlz"});
  DIYAddLoadClick(s);
  EXPECT_EQ(list(), (std::vector<std::string>{"Vista List", "kept"}));
  EXPECT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(vistaState(s).VistaFileName, "");
}

TEST_F(VistaList, CopyPutsTheListOnTheClipboard) {
  setList({"Vista List", "dtLine"});
  DIYClipitClick(s);
  // Every line, the last one included, ends with "\r\n".
  EXPECT_EQ(host.clipboardText, "Vista List\r\ndtLine\r\n");
}

class VistaTools : public testing::VistaTest {};

TEST_F(VistaTools, BitmapLoaderTakesTrueColourFilesOnly) {
  Raster picture;
  picture.setSize(4, 3);
  picture.fill(0x00FF00);
  ASSERT_TRUE(writeBmp("True.bmp", picture).ok);
  // An 8-bit run-length encoded bitmap has the .bmp extension but is not true colour, so the
  // loader refuses it.
  std::ofstream("Eight.bmp", std::ios::binary) << *testing::encodeRle8Bmp(picture);
  host.dialogAnswers.push_back({"Eight.bmp"});
  DIYBitmapLoaderClick(s);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text,
            "No can do... Trouble in the water\r\nEight.bmp\r\n is not a True Color BMP "
            "file\r\nPlease Select a different file");
  // After the refusal, the brush bitmap keeps "NONE.BMP" and a preview bitmap is still present.
  EXPECT_EQ(s.state.BrushBitmapName, "NONE.BMP");
  EXPECT_NE(vistaState(s).previewBitmap, nullptr);
  host.dialogAnswers.push_back({"Picture.txt"});
  DIYBitmapLoaderClick(s);
  EXPECT_EQ(host.messages[1].text, "No can do\r\nPicture.txt\r\n is not a .BMP file");

  // The state keeps the full path while the edit shows only the file name, and Add writes the full
  // path as item 19's last line.
  const std::string full = fs::absolute("True.bmp").string();
  host.dialogAnswers.push_back({full});
  DIYBitmapLoaderClick(s);
  EXPECT_EQ(s.state.BrushBitmapName, full);
  EXPECT_EQ(s.controls.text(diy::kBitmapEdit), "True.bmp");
  // Set up comes only after the bitmap was chosen, so the loader works without set up.
  setUp();
  s.controls.setIndex(diy::kPalette, 19);
  DIYAddClick(s);
  EXPECT_EQ(list().back(), full);
}

TEST_F(VistaTools, ObjectFileLoaderTakesExistingVistaObjectFiles) {
  std::ofstream("Tree.vlt") << "x";
  // Neither a missing file nor a .txt file is taken, and the empty message list at the end shows
  // that both are refused without a message.
  host.dialogAnswers.push_back({"Nothing.vlt"});
  DIYMagicLoaderClick(s);
  std::ofstream("Tree.txt") << "x";
  host.dialogAnswers.push_back({"Tree.txt"});
  DIYMagicLoaderClick(s);
  EXPECT_EQ(vistaState(s).ObjectFileName, "");
  host.dialogAnswers.push_back({"Tree.vlt"});
  DIYMagicLoaderClick(s);
  EXPECT_EQ(vistaState(s).ObjectFileName, fs::absolute("Tree.vlt").string());
  EXPECT_EQ(s.controls.text(diy::kFileEdit), "Tree.vlt");
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(VistaTools, BlackFontOnBlackBackgroundGetsTheContrastBrush) {
  s.state.BackgroundColor = 0;
  Font black;
  black.colour = 0;
  host.fontAnswers.push_back(black);
  DIYFontClick(s);
  // The font and the background are both black, so the brush gets 16000000 to stand out; with a
  // white font the brush goes back to 0.
  EXPECT_EQ(s.ImageSurface.canvas().brush.colour, 16000000u);
  EXPECT_EQ(s.state.AnnotationPending, 1);
  EXPECT_EQ(host.windowsShown.back(), "TAnnotationForm");
  Font white;
  white.colour = 0xFFFFFF;
  host.fontAnswers.push_back(white);
  DIYFontClick(s);
  EXPECT_EQ(s.ImageSurface.canvas().brush.colour, 0u);
}

TEST_F(VistaTools, LandNeedsSetUpAndTakesTheItemsToolAndBrush) {
  s.controls.setIndex(diy::kPalette, 0);
  // Before set up, land does nothing and the area pick stays 0.
  DIYLandClick(s);
  EXPECT_EQ(s.state.AreaPick, 0);
  setUp();
  s.state.V1Color = 0x0000FF;
  DIYLandClick(s);
  EXPECT_EQ(s.state.AreaPick, 1);
  EXPECT_EQ(s.state.CenteredCoords, 1);
  // Palette item 0 selects tool 3 with a diagonal-cross brush, and item 13 below selects tool 11
  // with a horizontal brush; in both cases the pen takes V1.
  EXPECT_EQ(s.state.ShapeTool, 3);
  EXPECT_EQ(s.ImageSurface.canvas().brush.style, BrushStyle::DiagonalCross);
  EXPECT_EQ(s.ImageSurface.canvas().pen.colour, 0x0000FFu);
  s.controls.setIndex(diy::kPalette, 13);
  DIYLandClick(s);
  EXPECT_EQ(s.state.ShapeTool, 11);
  EXPECT_EQ(s.ImageSurface.canvas().brush.style, BrushStyle::Horizontal);
}

// Land, then the main window's releases place the triangle's vertices and the area edits;
// Add writes them.
TEST_F(VistaTools, LandedTrianglePickReachesTheList) {
  setUp();
  s.controls.setIndex(diy::kPalette, 3);
  s.state.V1Color = 0x0000FF;
  DIYLandClick(s);
  // The drag origin is the first vertex, (20, 30); the first release adds (120, 40) and sets the
  // click count to 1, and the second adds (70, 110), sets it to 102 and ends the pick.
  s.state.DragOrigin = {20, 30};
  AreaPickRelease(s, 120, 40);
  EXPECT_EQ(s.state.PolygonClicks, 1);
  AreaPickRelease(s, 70, 110);
  EXPECT_EQ(s.state.PolygonClicks, 102);
  EXPECT_EQ(s.state.AreaPick, 0);
  // (70, 60) lies inside the triangle (20, 30), (120, 40), (70, 110), which is filled with V1.
  EXPECT_EQ(s.ImageSurface.at(70, 60), 0x0000FFu);
  DIYAddClick(s);
  // The block's last nine lines hold the three picked vertices, V1 as 255 (0x0000FF) and V2 as
  // 65280, a value this test never sets.
  EXPECT_EQ(std::vector<std::string>(list().end() - 9, list().end()),
            (std::vector<std::string>{"dtTriangle", "X : 20", "Y : 30", "X2: 120", "Y2: 40",
                                      "X3: 70", "Y3: 110", "V1: 255", "V2: 65280"}));
}

TEST_F(VistaTools, MessageButtons) {
  DIYLightClick(s);
  DIYRotateClick(s);
  PolygonBtnClick(s);
  // Each of the three buttons shows one message; the light button also sets the light pick.
  ASSERT_EQ(host.messages.size(), 3u);
  EXPECT_EQ(s.state.LightningPick, 1);
  EXPECT_EQ(host.messages[0].text,
            "  LIGHT  is from the Left\r\nnot available for changing\r\nin the here and now");
  EXPECT_EQ(host.messages[2].caption, "State of Confusion");
}

}  // namespace
}  // namespace vorlane
