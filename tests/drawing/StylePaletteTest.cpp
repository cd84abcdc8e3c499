// The drawing style palette: tools, pen, brush, copy modes and the bitmap brush.
#include "drawing/StylePalette.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/BmpFile.h"
#include "core/Dispatch.h"
#include "core/Registry.h"
#include "core/Session.h"
#include "core/ShapeTools.h"
#include "drawing/DrawingCommands.h"
#include "drawing/DrawingState.h"
#include "support/TestHost.h"
#include "support/TestRegistry.h"

namespace vorlane {
namespace {

namespace fs = std::filesystem;

// An 8-bit BMP: 2 x 2 pixels, a palette of two entries.
std::string eightBitBmp() {
  // Builds the bytes of a valid BMP whose pixels are 8-bit, so the only reason to reject it is its
  // depth; u32 and u16 write their values little-endian, as BMP headers need.
  std::string b = "BM";
  auto u32 = [&b](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  auto u16 = [&b](std::uint16_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>(v >> 8);
  };
  // File size: a 14-byte file header, a 40-byte info header, two 4-byte palette entries and 8
  // bytes of pixels, 70 in all.
  u32(14 + 40 + 8 + 8);
  u32(0);
  // The pixels start after the headers and the palette, at byte 62.
  u32(14 + 40 + 8);
  // Info header: its size 40, width 2, height 2, one plane, 8 bits per pixel, compression 0
  // (none), 8 bytes of pixels, no resolution, 2 colours used, none marked important.
  u32(40);
  u32(2);
  u32(2);
  u16(1);
  u16(8);
  u32(0);
  u32(8);
  u32(0);
  u32(0);
  u32(2);
  u32(0);
  // The two palette entries, black and white.
  u32(0x000000);
  u32(0xFFFFFF);
  // Two rows of two one-byte palette indices, each padded with zeros to four bytes, as BMP rows
  // are.
  b += std::string("\0\1\0\0\1\0\0\0", 8);
  return b;
}

class StylePaletteTest : public ::testing::Test {
 protected:
  Canvas& canvas() { return s.ImageSurface.canvas(); }
  // A failing ASSERT in this helper leaves only the helper, so a test goes on after an unknown
  // handler; the failure is still reported with the handler's name.
  void run(const char* handler) { ASSERT_TRUE(runHandler(s, handler)) << handler; }

  testing::TempFolder folder;
  testing::TestHost host;
  Session s{host, testing::registryOf<registerDrawing>()};
};

// Each button in toolButtons() sets its tool, and ToolGroup's index follows the button's position,
// 0 to 4.
TEST_F(StylePaletteTest, ToolButtonsSetTheShapeToolAndShowWhichIsDown) {
  const std::uint8_t tools[] = {shape_tool::Line, shape_tool::Rectangle, shape_tool::Ellipse,
                                shape_tool::RoundRectangle, shape_tool::PaintBrush};
  ASSERT_EQ(toolButtons().size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    run(toolButtons()[i].handler);
    EXPECT_EQ(s.state.ShapeTool, tools[i]) << toolButtons()[i].handler;
    EXPECT_EQ(s.controls.index(style::ToolGroup), static_cast<int>(i));
  }
}

TEST_F(StylePaletteTest, PenBrushAndCopyModeButtonsSetThePictureCanvas) {
  run("PenDashDotClick");
  EXPECT_EQ(canvas().pen.style, PenStyle::DashDot);
  run("BrushDiagCrossClick");
  EXPECT_EQ(canvas().brush.style, BrushStyle::DiagonalCross);
  // DiagonalCross is index 7 in the brush group, and Whiteness is the last of the 15 copy modes,
  // at index 14.
  EXPECT_EQ(s.controls.index(style::BrushGroup), 7);
  ASSERT_EQ(copyModeButtons().size(), 15u);
  run("CopyModeSrcInvertClick");
  EXPECT_EQ(canvas().copyMode, copymode::SourceInvert);
  run("CopyModeWhitenessClick");
  EXPECT_EQ(canvas().copyMode, copymode::Whiteness);
  EXPECT_EQ(s.controls.index(style::CopyModeGroup), 14);
  // The pen's colour dialog takes the first answer; the brush's gets nullopt, which is a cancel,
  // so the brush keeps its starting white.
  host.colourAnswers = {Colour{0x123456}, std::nullopt};
  run("PenColorClick");
  run("BrushColorClick");
  EXPECT_EQ(canvas().pen.colour, 0x123456u);
  EXPECT_EQ(canvas().brush.colour, colours::White) << "a cancelled dialog changes nothing";
}

TEST_F(StylePaletteTest, UpDownsKeepToTheirRange) {
  struct Case {
    const char* text;
    int value;
  };
  // A number in range is kept, a negative one becomes 0, one above 100 becomes 100, and "12x"
  // gives its leading 12; the paint brush edit is also rewritten with the value used.
  for (const Case& c : {Case{"7", 7}, Case{"-3", 0}, Case{"100000", 100}, Case{"12x", 12}}) {
    s.controls.setText(style::PenWidth, c.text);
    run("PenWidthChange");
    EXPECT_EQ(canvas().pen.width, c.value) << c.text;
    s.controls.setText(style::PaintBrushSize, c.text);
    run("PaintBrushSizeChange");
    EXPECT_EQ(s.state.PaintBrushSize, c.value) << c.text;
    EXPECT_EQ(s.controls.text(style::PaintBrushSize), std::to_string(c.value));
  }
}

// With no bitmap name set, the bitmap brush shows a message and leaves the Horizontal brush (group
// index 2) in place, with no pattern and the indicator unchecked.
TEST_F(StylePaletteTest, BitmapBrushWithoutABitmapSaysSoAndKeepsTheBrushStyle) {
  run("BrushHorizontalClick");
  run("BrushBitmapClick");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "No Bitmap loaded from Math Graphics");
  EXPECT_EQ(host.messages[0].caption, "No Bitmap Error");
  EXPECT_EQ(canvas().brush.style, BrushStyle::Horizontal);
  EXPECT_EQ(s.controls.index(style::BrushGroup), 2);
  EXPECT_FALSE(canvas().brush.pattern);
  EXPECT_FALSE(s.controls.checked(style::BitmapIndicator));
  // A name that points to no file is reported as well, whatever its folder or letter case.
  s.state.BrushBitmapName = (folder.path() / "none.bmp").string();  // any folder, any case
  run("BrushBitmapClick");
  EXPECT_EQ(host.messages.size(), 2u);
}

// A 24-bit tile written by writeBmp becomes the brush pattern pixel for pixel and selects brush
// group index 8; choosing Solid, clicking the indicator or leaving the palette each removes it
// again.
TEST_F(StylePaletteTest, BitmapBrushLoadsATrueColourBmpUntilAnotherStyleIsChosen) {
  Raster tile(4, 4);
  tile.put(1, 1, 0x00FF00);
  ASSERT_TRUE(writeBmp("tile.bmp", tile).ok);
  s.state.BrushBitmapName = "tile.bmp";
  run("BrushBitmapClick");
  ASSERT_TRUE(canvas().brush.pattern);
  EXPECT_TRUE(samePixels(*canvas().brush.pattern, tile));
  EXPECT_EQ(s.state.BrushBitmapLoaded, 1);
  EXPECT_TRUE(s.controls.checked(style::BitmapIndicator));
  EXPECT_EQ(s.controls.index(style::BrushGroup), 8);

  run("BrushSolidClick");
  EXPECT_FALSE(canvas().brush.pattern);
  EXPECT_FALSE(drawingState(s).BrushBitmap);
  EXPECT_EQ(s.state.BrushBitmapLoaded, 0);
  EXPECT_FALSE(s.controls.checked(style::BitmapIndicator));

  run("BrushBitmapClick");
  run("BrushIndicatorClick");  // the indicator removes it too
  EXPECT_FALSE(canvas().brush.pattern);
  EXPECT_EQ(s.controls.index(style::BrushGroup), 0);
  run("BrushBitmapClick");
  run("StyleExitClick");  // and so does the palette's exit
  EXPECT_FALSE(canvas().brush.pattern);
  EXPECT_EQ(host.windowsHidden.back(), "TDIYStyleForm");
}

// Each case first loads good.bmp, so there is a pattern to lose, then clears the messages, so the
// only one counted comes from the failed load.
TEST_F(StylePaletteTest, ABitmapBrushFileThatIsNoTrueColourBmpLeavesNoBitmapBrush) {
  std::ofstream("eight.bmp", std::ios::binary) << eightBitBmp();
  std::ofstream("garbage.bmp", std::ios::binary) << "BM not really";
  struct Case {
    const char* file;
    const char* says;
  };
  for (const Case& c :
       {Case{"eight.bmp", "is not a True Color BMP file"}, Case{"garbage.bmp", "garbage.bmp: "},
        Case{"missing.bmp", "missing.bmp: "}}) {
    Raster tile(2, 2);
    ASSERT_TRUE(writeBmp("good.bmp", tile).ok);
    s.state.BrushBitmapName = "good.bmp";
    run("BrushBitmapClick");
    ASSERT_TRUE(canvas().brush.pattern);
    host.messages.clear();
    s.state.BrushBitmapName = c.file;
    run("BrushBitmapClick");
    ASSERT_EQ(host.messages.size(), 1u) << c.file;
    EXPECT_NE(host.messages[0].text.find(c.says), std::string::npos) << host.messages[0].text;
    EXPECT_FALSE(canvas().brush.pattern) << c.file;
    EXPECT_EQ(s.state.BrushBitmapLoaded, 0) << c.file;
    EXPECT_FALSE(s.controls.checked(style::BitmapIndicator)) << c.file;
  }
}

}  // namespace
}  // namespace vorlane
