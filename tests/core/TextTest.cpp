/*
 * Tests how the canvas measures and draws text, through a Raster's canvas. textWidth and
 * textHeight measure a string in the current font. textOut draws it at a point and fills its box
 * with the brush unless the brush is clear. textRect draws the same way but clips everything to a
 * rectangle. Other tests check that unusable font sizes and extreme coordinates draw nothing and
 * do not fail. decodeText turns the string's bytes into code points.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/Canvas.h"
#include "core/CanvasTestSupport.h"
#include "core/FontEngine.h"
#include "core/Raster.h"

namespace vorlane {
namespace {

using canvastest::countPixels;
using canvastest::filledRaster;
using canvastest::variedRaster;

// The three colours share no channel, so any green found inside a text box can only be background
// that was not drawn over.
constexpr Colour kGreen = 0x00FF00, kBlue = 0xFF0000, kRed = 0x0000FF;

// The box is half open: left and top are inside, while left + width and top + height are outside.
bool inBox(int x, int y, int left, int top, int width, int height) {
  return x >= left && x < left + width && y >= top && y < top + height;
}

// A pixel drawn in red over blue keeps no green and is a mix of the two.
bool redOverBlue(Colour c) {
  // A pixel passes if it has no green at all and its red and blue together come within one unit of
  // 255. That allows a blend of the font colour over the brush colour, while any green left from
  // the background fails the check.
  return greenOf(c) == 0 && redOf(c) + blueOf(c) >= 254;
}

TEST(Text, DefaultFontMeasuresHelloButtesAs69By13) {
  Raster r(10, 10);
  // 69 by 13 is the default font's measure of this string. An empty string has width 0 but still
  // takes a full line height.
  EXPECT_EQ(r.canvas().textWidth("Hello Buttes"), 69);
  EXPECT_EQ(r.canvas().textHeight("Hello Buttes"), 13);
  EXPECT_EQ(r.canvas().textWidth(""), 0);
  EXPECT_EQ(r.canvas().textHeight(""), 13);
}

// Doubling the font size from 8 to 16 makes the text more than half as wide again, and bold makes
// it wider still. ink counts the non-white pixels after drawing on a white 80 by 16 raster.
// Underline must add at least 40 pixels and strike-out at least 30.
TEST(Text, StylesChangeWidthAndDecorationsAddInk) {
  Raster r(10, 10);
  Canvas& c = r.canvas();
  const int regular = c.textWidth("Hello Buttes");
  c.font.size = 16;
  EXPECT_GT(c.textWidth("Hello Buttes"), regular * 3 / 2);
  EXPECT_GT(c.textHeight("Hello Buttes"), 20);
  c.font.size = 8;
  c.font.bold = true;
  EXPECT_GT(c.textWidth("Hello Buttes"), regular);

  const auto ink = [](const Font& font) {
    Raster canvasRaster = filledRaster(80, 16, colours::White);
    canvasRaster.canvas().font = font;
    canvasRaster.canvas().textOut(0, 0, "Hello Buttes");
    return countPixels(canvasRaster, [](int, int, Colour p) { return p != colours::White; });
  };
  const Font plain;
  Font underlined, struck;
  underlined.underline = true;
  struck.strikeOut = true;
  EXPECT_GT(ink(plain), 50);
  EXPECT_GE(ink(underlined), ink(plain) + 40);
  EXPECT_GE(ink(struck), ink(plain) + 30);
}

// Outside the measured box nothing changes in either case. With a solid brush, every pixel in the
// box is red over blue. With a clear brush, more than half the box keeps the green background.
// Either way the pen ends at the right edge of the text, on the same y.
TEST(Text, TextOutFillsTheBoxUnlessTheBrushIsClearAndMovesThePen) {
  for (BrushStyle style : {BrushStyle::Solid, BrushStyle::Clear}) {
    Raster r = filledRaster(90, 20, kGreen);
    Canvas& c = r.canvas();
    c.brush = {kBlue, style, nullptr};
    c.font.colour = kRed;
    const int w = c.textWidth("Hello Buttes"), h = c.textHeight("Hello Buttes");
    c.textOut(5, 3, "Hello Buttes");
    // The pen moves to x + w while y stays at 3.
    EXPECT_EQ(c.penPos, (Point{5 + w, 3}));
    int inked = 0, green = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 90; ++x) {
        const Colour p = r.at(x, y);
        if (!inBox(x, y, 5, 3, w, h)) {
          EXPECT_EQ(p, kGreen) << x << "," << y;
          continue;
        }
        if (p == kGreen) ++green;
        if (p == kRed) ++inked;
        if (style == BrushStyle::Solid) {
          EXPECT_TRUE(redOverBlue(p)) << std::hex << p;
        }
      }
    EXPECT_GT(inked, 50);
    if (style == BrushStyle::Clear) {
      EXPECT_GT(green, w * h / 2);
    }
  }
}

// The text starts at 2, 2, and with underlining its box covers the whole clip from 10 to 30 across
// and 4 to 12 down. So all 20 * 8 = 160 clip pixels change from the varied picture, and nothing
// outside the clip changes.
TEST(Text, TextRectClipsEverythingToTheRectangle) {
  Raster r = variedRaster(80, 20);
  const Raster before = r;
  Canvas& c = r.canvas();
  c.brush.colour = kBlue;
  c.font.underline = true;
  const Rect clip{10, 4, 30, 12};
  c.textRect(clip, 2, 2, "Hello Buttes");
  int changed = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 80; ++x) {
      const bool inside = x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
      if (!inside) {
        EXPECT_EQ(r.at(x, y), before.at(x, y)) << x << "," << y;
      }
      if (r.at(x, y) != before.at(x, y)) ++changed;
    }
  EXPECT_EQ(changed, 20 * 8);  // the whole clip lies within the text's box
}

// A size of 0 measures 0 by 0 and draws nothing. An empty font name falls back to the default
// measure of 69. Drawing at INT_MAX or INT_MIN, or into an empty rectangle, leaves every pixel as
// it was. Even so, the pen advances by the text width from INT_MIN. Measuring at INT_MIN or
// INT_MAX does not fail, and after refresh, size 8 measures 69 again.
TEST(Text, UnusableFontsAndPlacesAreHarmless) {
  Raster r = variedRaster(20, 10);
  const Raster before = r;
  Canvas& c = r.canvas();
  c.font.size = 0;
  EXPECT_EQ(c.textWidth("abc"), 0);
  EXPECT_EQ(c.textHeight("abc"), 0);
  c.textOut(0, 0, "abc");
  EXPECT_TRUE(samePixels(r, before));

  c.font.size = 8;
  c.font.name = "";
  EXPECT_EQ(c.textWidth("Hello Buttes"), 69);
  c.textOut(INT_MAX, INT_MAX, "Hello Buttes");
  c.textOut(INT_MIN, INT_MIN, "Hello Buttes");
  c.textRect({5, 5, 0, 0}, INT_MAX - 3, 0, "Hello Buttes");
  EXPECT_TRUE(samePixels(r, before));
  EXPECT_EQ(c.penPos, (Point{INT_MIN + 69, INT_MIN}));
  c.font.size = INT_MIN;
  c.textWidth("x");
  c.font.size = INT_MAX;
  EXPECT_GT(c.textHeight("x"), 100);
  c.refresh();
  c.font.size = 8;
  EXPECT_EQ(c.textWidth("Hello Buttes"), 69);
}

// Well-formed UTF-8 gives its code points. A byte that is not part of a well-formed sequence,
// whether overlong, an encoded surrogate or cut short, is taken alone as a Latin-1 code point with
// its own value.
TEST(Text, DecodesUtf8AndTakesOtherBytesAsLatin1) {
  struct Case {
    std::string text;
    std::vector<char32_t> codePoints;
  };
  const std::vector<Case> cases = {
      {"Ab", {U'A', U'b'}},
      {"\xC3\xA9t\xC3\xA9", {0xE9, U't', 0xE9}},
      {"\xE9t\xE9", {0xE9, U't', 0xE9}},
      {"\xE2\x82\xAC", {0x20AC}},
      {"\xF0\x9F\x98\x80", {0x1F600}},
      {"\xC0\xAF", {0xC0, 0xAF}},            // overlong
      {"\xED\xA0\x80", {0xED, 0xA0, 0x80}},  // surrogate
      {"\xE2\x82", {0xE2, 0x82}},            // cut short
  };
  for (const Case& c : cases) EXPECT_EQ(decodeText(c.text), c.codePoints) << c.text;
}

}  // namespace
}  // namespace vorlane
