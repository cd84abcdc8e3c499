/*
 * Tests the canvas's raster operations. The copy mode's operation byte combines brush pattern,
 * source and destination bits, and draw, copyRect and stretchDraw place, mirror, scale and clip
 * pictures, with halftone averaging when shrinking or growing. Each test builds small rasters with
 * filledRaster or variedRaster and sets canvas fields such as copyMode, brush and halftone before
 * the draw they govern. It then compares pixels with a copy taken before drawing or with values
 * worked out in the test. bitByBit is the reference for what every operation byte must do.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/Canvas.h"
#include "core/CanvasTestSupport.h"
#include "core/Raster.h"

namespace vorlane {
namespace {

using canvastest::filledRaster;
using canvastest::variedRaster;

// Evaluates a ternary raster operation one bit at a time.
Colour bitByBit(std::uint8_t op, Colour p, Colour s, Colour d) {
  // Bit i of the operation byte is the result for the input combination with index p*4 + s*2 + d.
  // For example, pattern 1, source 0 and destination 1 give index 5, so the result bit is bit 5 of
  // op. Only the 24 colour bits are worked out, so the top byte stays zero.
  Colour result = 0;
  for (int bit = 0; bit < 24; ++bit) {
    const unsigned index = (((p >> bit) & 1u) << 2) | (((s >> bit) & 1u) << 1) | ((d >> bit) & 1u);
    if ((op >> index) & 1u) result |= 1u << bit;
  }
  return result;
}

// Every pattern/source/destination bit combination occurs in each byte.
constexpr Colour kP = 0xF0F0F0, kS = 0xCCCCCC, kD = 0xAAAAAA;

TEST(CopyMode, NamedModesCombinePatternSourceAndDestination) {
  using Op = std::function<Colour(Colour p, Colour s, Colour d)>;
  // code is a named copy mode; expected is the same operation written with C++ bit operators and
  // serves as the oracle.
  struct Case {
    std::uint32_t code;
    Op expected;
  };
  // Bit i of kP, kS and kD is bit 2, 1 and 0 of i, so every byte of f(kP, kS, kD) is the operation
  // byte itself. For source copy it is kS, 0xCC in each byte.
  const std::vector<Case> cases = {
      {copymode::SourceCopy, [](Colour, Colour s, Colour) { return s; }},
      {copymode::Blackness, [](Colour, Colour, Colour) { return 0u; }},
      {copymode::DestinationInvert, [](Colour, Colour, Colour d) { return ~d; }},
      {copymode::MergeCopy, [](Colour p, Colour s, Colour) { return p & s; }},
      {copymode::MergePaint, [](Colour, Colour s, Colour d) { return ~s | d; }},
      {copymode::NotSourceCopy, [](Colour, Colour s, Colour) { return ~s; }},
      {copymode::NotSourceErase, [](Colour, Colour s, Colour d) { return ~(s | d); }},
      {copymode::PatternCopy, [](Colour p, Colour, Colour) { return p; }},
      {copymode::PatternInvert, [](Colour p, Colour, Colour d) { return p ^ d; }},
      {copymode::PatternPaint, [](Colour p, Colour s, Colour d) { return p | ~s | d; }},
      {copymode::SourceAnd, [](Colour, Colour s, Colour d) { return s & d; }},
      {copymode::SourceErase, [](Colour, Colour s, Colour d) { return s & ~d; }},
      {copymode::SourceInvert, [](Colour, Colour s, Colour d) { return s ^ d; }},
      {copymode::SourcePaint, [](Colour, Colour s, Colour d) { return s | d; }},
      {copymode::Whiteness, [](Colour, Colour, Colour) { return 0xFFFFFFu; }},
  };
  const Raster source = filledRaster(2, 1, kS);
  auto pattern = std::make_shared<Raster>(2, 1);
  pattern->put(0, 0, 0x0F0F0F);
  pattern->put(1, 0, kP);
  for (const Case& c : cases) {
    // The operation byte sits in bits 16 to 23 of the mode, and the cast keeps only those.
    const std::uint8_t op = static_cast<std::uint8_t>(c.code >> 16);
    // Negations set the top byte of the 32-bit value, so it is masked to the 24 colour bits.
    const Colour expected = c.expected(kP, kS, kD) & 0xFFFFFF;
    // First confirms that the named constant's operation byte agrees with the formula, so a wrong
    // constant fails here and not in the drawing below.
    ASSERT_EQ(expected, bitByBit(op, kP, kS, kD)) << std::hex << c.code;

    // A 2 x 1 source is drawn at (1, 0) on a 4 x 2 destination, so only (1, 0) and (2, 0) may
    // change. The three neighbours checked below must keep kD, even for modes such as Blackness
    // that ignore the source.
    Raster dest = filledRaster(4, 2, kD);
    dest.canvas().copyMode = c.code;
    dest.canvas().brush.colour = kP;
    dest.canvas().draw(1, 0, source);
    EXPECT_EQ(dest.at(1, 0), expected) << std::hex << c.code;
    EXPECT_EQ(dest.at(2, 0), expected) << std::hex << c.code;
    EXPECT_EQ(dest.at(0, 0), kD);
    EXPECT_EQ(dest.at(3, 0), kD);
    EXPECT_EQ(dest.at(1, 1), kD);

    // A pattern raster stands in for the brush colour, tiled from the raster's origin.
    dest.fill(kD);
    // The pattern is 2 wide and tiles from the destination's origin. Pixel (1, 0) takes pattern
    // (1, 0), which is kP, and pixel (2, 0) wraps to pattern (0, 0), which is 0x0F0F0F, showing
    // that the brush colour no longer applies.
    dest.canvas().brush.pattern = pattern;
    dest.canvas().draw(1, 0, source);
    EXPECT_EQ(dest.at(1, 0), c.expected(kP, kS, kD) & 0xFFFFFF) << std::hex << c.code;
    EXPECT_EQ(dest.at(2, 0), c.expected(0x0F0F0F, kS, kD) & 0xFFFFFF) << std::hex << c.code;
  }
}

TEST(CopyMode, EveryOperationByteFollowsTheBitFormula) {
  const Raster source = filledRaster(1, 1, kS);
  // All 256 operation bytes, unnamed ones included, are drawn through the canvas on one pixel and
  // checked against bitByBit.
  for (unsigned op = 0; op < 256; ++op) {
    Raster dest = filledRaster(1, 1, kD);
    dest.canvas().copyMode = (op << 16) | 0x1234;  // the low word plays no part
    dest.canvas().brush.colour = kP;
    dest.canvas().draw(0, 0, source);
    EXPECT_EQ(dest.at(0, 0), bitByBit(static_cast<std::uint8_t>(op), kP, kS, kD)) << op;
  }
}

// --- Copying within one canvas -----------------------------------------------------------

TEST(CopyRect, DestinationInvertOnItselfInvertsExactlyTheRectangle) {
  // The destination is used once with its own area as source and once with a smaller 3 x 2 source
  // rectangle. DestinationInvert ignores the source, so both must invert exactly the 5 x 5
  // rectangle from (2, 1) and leave the rest.
  for (const Rect& sourceRect : {Rect{2, 1, 7, 6}, Rect{0, 0, 3, 2}}) {
    Raster r = variedRaster(10, 8);
    // A copy taken before drawing, since r is changed in place.
    const Raster before = r;
    r.canvas().copyMode = copymode::DestinationInvert;
    r.canvas().copyRect({2, 1, 7, 6}, r.canvas(), sourceRect);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 10; ++x) {
        const bool inside = x >= 2 && x < 7 && y >= 1 && y < 6;
        EXPECT_EQ(r.at(x, y), inside ? complementColour(before.at(x, y)) : before.at(x, y))
            << x << "," << y;
      }
  }
}

TEST(CopyRect, CopyOntoItselfReadsTheAreaBeforeWritingIt) {
  struct Case {
    Rect dest, source;
    // Each case overlaps source and destination in one raster. from maps a destination pixel to
    // the source pixel it must show, as the raster was before the copy.
    std::function<Point(int x, int y)> from;  // source pixel shown at dest (x, y)
  };
  // Copying left to right in place would smear the first case, because dest (2, y) would read
  // source (1, y) after that pixel had been overwritten. The last case doubles a 5 x 3 area into
  // the 10 x 6 area containing it, so dest (7, 5) must show the old pixel (3, 2).
  const std::vector<Case> cases = {
      {{1, 0, 10, 6},
       {0, 0, 9, 6},
       [](int x, int y) {
         return Point{x - 1, y};
       }},
      {{0, 0, 9, 6},
       {1, 0, 10, 6},
       [](int x, int y) {
         return Point{x + 1, y};
       }},
      {{0, 2, 10, 6},
       {0, 0, 10, 4},
       [](int x, int y) {
         return Point{x, y - 2};
       }},
      {{0, 0, 10, 6},
       {0, 0, 5, 3},
       [](int x, int y) {
         return Point{x / 2, y / 2};
       }},
  };
  for (const Case& c : cases) {
    Raster r = variedRaster(10, 6);
    const Raster before = r;
    r.canvas().copyRect(c.dest, r.canvas(), c.source);
    for (int y = c.dest.top; y < c.dest.bottom; ++y)
      for (int x = c.dest.left; x < c.dest.right; ++x) {
        const Point p = c.from(x, y);
        ASSERT_EQ(r.at(x, y), before.at(p.x, p.y)) << x << "," << y;
      }
  }
}

// --- Stretching --------------------------------------------------------------------------

TEST(StretchDraw, NearestNeighbourOrAveragedWhenTheDestinationIsHalftone) {
  struct Case {
    const char* name;
    std::vector<Colour> source;  // one row
    int destWidth;
    bool halftone;
    std::vector<Colour> expected;
  };
  const Colour red = colours::Red, blue = colours::Blue, black = 0, white = 0xFFFFFF;
  // Averaging takes each channel's mean over the covered area. Black and white give 0x80 per
  // channel, and the four colours of the third case give 255 / 4, rounded to 0x40. Growing 2 to 3
  // wide, the middle pixel covers half of red and half of blue, giving 0x800080, where nearest
  // neighbour picks blue.
  const std::vector<Case> cases = {
      {"shrink, nearest", {black, white, black, white}, 2, false, {white, white}},
      {"shrink, averaged", {black, white, black, white}, 2, true, {0x808080, 0x808080}},
      {"shrink to one, averaged", {0x000000, 0x0000FF, 0x00FF00, 0xFF0000}, 1, true, {0x404040}},
      {"grow, nearest", {red, blue}, 4, false, {red, red, blue, blue}},
      {"grow by two, averaged", {red, blue}, 4, true, {red, red, blue, blue}},
      {"grow by 3/2, nearest", {red, blue}, 3, false, {red, blue, blue}},
      {"grow by 3/2, averaged", {red, blue}, 3, true, {red, 0x800080, blue}},
  };
  for (const Case& c : cases) {
    Raster source(static_cast<int>(c.source.size()), 1);
    for (std::size_t x = 0; x < c.source.size(); ++x)
      source.put(static_cast<int>(x), 0, c.source[x]);
    source.canvas().halftone = !c.halftone;  // only the destination's flag counts
    // The destination is one pixel wider than the stretched area, so the last check can see that
    // nothing spills past destWidth.
    Raster dest = filledRaster(c.destWidth + 1, 1, 0x777777);
    dest.canvas().halftone = c.halftone;
    dest.canvas().stretchDraw({0, 0, c.destWidth, 1}, source);
    for (int x = 0; x < c.destWidth; ++x)
      EXPECT_EQ(dest.at(x, 0), c.expected[x]) << c.name << " " << x;
    EXPECT_EQ(dest.at(c.destWidth, 0), 0x777777u) << c.name;
  }
}

TEST(StretchDraw, ReversedRectanglesMirror) {
  struct Case {
    Rect dest, source;
    bool mirrorX, mirrorY;
  };
  // A rectangle whose right lies left of its left, or whose bottom lies above its top, flips that
  // axis. Reversing source and destination alike, as in the fifth case, cancels out, and reversing
  // only the source flips as well.
  const std::vector<Case> cases = {
      {{0, 0, 3, 2}, {0, 0, 3, 2}, false, false}, {{3, 0, 0, 2}, {0, 0, 3, 2}, true, false},
      {{0, 2, 3, 0}, {0, 0, 3, 2}, false, true},  {{3, 2, 0, 0}, {0, 0, 3, 2}, true, true},
      {{3, 0, 0, 2}, {3, 0, 0, 2}, false, false}, {{0, 0, 3, 2}, {0, 2, 3, 0}, false, true},
  };
  const Raster source = variedRaster(3, 2);
  // Both halftone settings must mirror in the same way.
  for (bool halftone : {false, true})
    for (const Case& c : cases) {
      Raster dest = filledRaster(3, 2, 0);
      dest.canvas().halftone = halftone;
      dest.canvas().copyRect(c.dest, source.canvas(), c.source);
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
          EXPECT_EQ(dest.at(x, y), source.at(c.mirrorX ? 2 - x : x, c.mirrorY ? 1 - y : y))
              << "dest " << c.dest.left << "," << c.dest.top << "," << c.dest.right << ","
              << c.dest.bottom << " at " << x << "," << y;
    }
}

// --- Clipping and degenerate rectangles --------------------------------------------------

TEST(CopyRect, EmptyRectanglesDrawNothing) {
  // Each pair has zero width or zero height in the destination, the source or both. Whiteness
  // would turn any touched pixel white, so all 25 must keep 0x777777.
  const std::vector<std::pair<Rect, Rect>> cases = {
      {{2, 2, 2, 5}, {0, 0, 3, 3}}, {{2, 2, 5, 2}, {0, 0, 3, 3}}, {{0, 0, 4, 4}, {1, 0, 1, 3}},
      {{0, 0, 4, 4}, {0, 2, 3, 2}}, {{0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  const Raster source = variedRaster(3, 3);
  for (bool halftone : {false, true})
    for (const auto& [dest, from] : cases) {
      Raster r = filledRaster(5, 5, 0x777777);
      r.canvas().halftone = halftone;
      r.canvas().copyMode = copymode::Whiteness;
      r.canvas().copyRect(dest, source.canvas(), from);
      // An empty raster stretched into the rectangle must draw nothing either.
      r.canvas().stretchDraw(dest, Raster());
      EXPECT_EQ(canvastest::countColour(r, 0x777777), 25);
    }
}

TEST(CopyRect, SourcePixelsOffTheSourceRasterLeaveTheirDestinationAlone) {
  const Raster source = variedRaster(3, 3);
  for (bool halftone : {false, true}) {
    Raster r = filledRaster(6, 6, 0x777777);
    r.canvas().halftone = halftone;
    // The source rectangle is the same 6 x 6 size as the destination, so the copy is one to one.
    // Only its lower-right quarter, source (0, 0) to (2, 2), lies on the raster, and it lands on
    // destination (3, 3) to (5, 5).
    r.canvas().copyRect({0, 0, 6, 6}, source.canvas(), {-3, -3, 3, 3});
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 6; ++x)
        EXPECT_EQ(r.at(x, y), x >= 3 && y >= 3 ? source.at(x - 3, y - 3) : 0x777777u)
            << x << "," << y;
  }
  // Modes that ignore the source still cover the whole rectangle.
  Raster r = filledRaster(6, 6, 0x777777);
  r.canvas().copyMode = copymode::Blackness;
  r.canvas().copyRect({0, 0, 6, 6}, source.canvas(), {-3, -3, 3, 3});
  EXPECT_EQ(canvastest::countColour(r, 0), 36);
}

TEST(Draw, PlacesTheRasterOneToOneClippedAtTheEdges) {
  const Raster source = variedRaster(3, 3);
  Raster r = filledRaster(4, 4, 0x777777);
  // Drawn at (-1, 2), the source's first column and last row fall off the 4 x 4 raster, so
  // destination (0, 2) shows source (1, 0).
  r.canvas().draw(-1, 2, source);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(r.at(x, y), x < 2 && y >= 2 ? source.at(x + 1, y - 2) : 0x777777u) << x << "," << y;
  const Raster before = r;
  // Positions at the integer limits put the raster wholly off the canvas, so no pixel may change.
  for (Point p : {Point{INT_MAX, INT_MAX}, Point{INT_MIN, INT_MIN}, Point{INT_MAX - 1, 0}})
    r.canvas().draw(p.x, p.y, source);
  EXPECT_TRUE(samePixels(r, before));
}

TEST(StretchDraw, HugeRectanglesStayCheap) {
  const Raster source = variedRaster(2, 2);
  for (bool halftone : {false, true}) {
    Raster r = filledRaster(8, 6, 0x777777);
    r.canvas().halftone = halftone;
    // The 2 x 2 source spans the whole integer range on each axis. The raster's pixels from 0
    // upward lie just past the midpoint of that range, all inside source pixel (1, 1).
    r.canvas().stretchDraw({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, source);
    // The raster sits just past the middle of the stretched picture.
    EXPECT_EQ(canvastest::countColour(r, source.at(1, 1)), 48);

    r.fill(0x777777);
    // These three copies use extreme rectangles on the source, the destination or both, one of
    // them reversed. They are checked only for returning.
    r.canvas().copyRect({0, 0, 8, 6}, source.canvas(), {INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    r.canvas().copyRect({INT_MAX, 0, INT_MIN, 6}, source.canvas(), {0, 0, 2, 2});
    r.canvas().copyRect({0, 0, 8, 6}, r.canvas(), {INT_MAX, INT_MAX, INT_MIN, INT_MIN});
  }
}

}  // namespace
}  // namespace vorlane
