/*
 * Tests for how a Canvas draws on a Raster: pixel access, thin and wide lines with clipping and
 * dash styles, the sixteen pen modes, rectangles, ellipses, round rects, polygons, pies, hatched
 * and patterned brushes, and extreme or empty inputs. Each test builds a raster with the
 * canvastest helpers, draws through r.canvas(), and compares pixels against a copy taken before
 * drawing, against a second raster, or against an ASCII picture. One shared table of shape cases
 * drives three tests checking that each pixel is written once and that NotXor drawn twice undoes
 * itself. expectExactLine works out the ideal line on its own in 128-bit arithmetic, so clipped
 * and huge lines can be checked lane by lane.
 */
#include "core/Canvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/CanvasTestSupport.h"
#include "core/Raster.h"

namespace vorlane {
namespace {

using canvastest::countColour;
using canvastest::countPixels;
using canvastest::filledRaster;
using canvastest::picture;
using canvastest::variedRaster;

// Pen and brush use different colours, so picture and countColour can tell which of the two wrote
// a pixel.
constexpr Colour kInk = 0x123456;
constexpr Colour kPaint = 0x9ABCDE;

// --- Pixels ------------------------------------------------------------------------------

TEST(CanvasPixels, OffRasterWritesChangeNothingAndReadsAnswerAllOnes) {
  // One point just past each of the four edges of the 5 x 4 raster, plus a point with extreme int
  // values.
  const std::vector<Point> outside = {{-1, 0}, {5, 0}, {0, -1}, {0, 4}, {INT_MIN, INT_MAX}};
  Raster r = variedRaster(5, 4);
  // A copy to compare against, so any stray write shows up as a difference.
  const Raster before = r;
  for (Point p : outside) {
    r.canvas().setPixel(p.x, p.y, kInk);
    // An off-raster read gives 0xFFFFFFFF, which has its top byte set, unlike the 24-bit colours
    // the rasters in these tests hold.
    EXPECT_EQ(r.canvas().pixel(p.x, p.y), 0xFFFFFFFFu) << p.x << "," << p.y;
  }
  EXPECT_TRUE(samePixels(r, before));
  // The last valid pixel, (4, 3), must still take a write, so the bounds check excludes only
  // coordinates at width or height and beyond.
  r.canvas().setPixel(4, 3, kInk);
  EXPECT_EQ(r.canvas().pixel(4, 3), kInk);
}

// --- Thin lines --------------------------------------------------------------------------

TEST(CanvasLine, EndPixelIsLeftOutAndBecomesTheCurrentPosition) {
  Raster r = filledRaster(6, 3, colours::White);
  r.canvas().moveTo(1, 1);
  // The line covers x = 1, 2 and 3: the end pixel (4, 1) is left out and becomes the pen position.
  r.canvas().lineTo(4, 1);
  EXPECT_EQ(picture(r, colours::Black),
            "......\n"
            ".###..\n"
            "......\n");
  EXPECT_EQ(r.canvas().penPos, (Point{4, 1}));
  // A zero-length line adds no pixel, so the count stays at the 3 from the first line.
  r.canvas().lineTo(4, 1);  // zero length: nothing
  EXPECT_EQ(countColour(r, colours::Black), 3);
}

// Xor over black shows a pixel written twice as black again.
TEST(CanvasLine, PolylineWritesEveryJointOnce) {
  // Each case gives the polyline's vertices and the expected number of pixels. Because each
  // segment leaves out its end pixel, this number is the sum of the segment lengths along their
  // longer axes.
  struct Case {
    const char* name;
    std::vector<Point> points;
    int pixels;
  };
  // Closed frame: 4 + 3 + 4 + 3 = 14, the perimeter of a 5 x 4 box. Zigzag: the middle segment has
  // dx 4 and dy 3, so it adds 4.
  const std::vector<Case> cases = {
      {"closed frame", {{1, 1}, {5, 1}, {5, 4}, {1, 4}, {1, 1}}, 14},
      {"zigzag", {{0, 0}, {6, 2}, {2, 5}, {7, 5}}, 6 + 4 + 5},
  };
  for (const Case& c : cases) {
    Raster r = filledRaster(8, 6, colours::Black);
    Canvas& canvas = r.canvas();
    // Xor with 0x010101 over black gives 0x010101 on the first write and black again on a second,
    // so a doubled joint would drop out of the count.
    canvas.pen.colour = 0x010101;
    canvas.pen.mode = PenMode::Xor;
    canvas.moveTo(c.points[0].x, c.points[0].y);
    for (std::size_t i = 1; i < c.points.size(); ++i) canvas.lineTo(c.points[i].x, c.points[i].y);
    EXPECT_EQ(countColour(r, 0x010101), c.pixels) << c.name << "\n" << picture(r, 0x010101);
    // The raster has 8 x 6 = 48 pixels, and every pixel not written once must still be black.
    EXPECT_EQ(countColour(r, colours::Black), 48 - c.pixels) << c.name;
  }
}

// Each step along the longer axis sets the pixel nearest the ideal line, halfway cases going to
// the pixel nearer the start; nothing else is set. Worked out directly for every lane of the
// raster, in 128 bits.
void expectExactLine(const Raster& r, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                     std::int64_t y1) {
  using Wide = unsigned __int128;
  // Ties go to the x axis, so an exact diagonal is treated as x-major.
  const bool xMajor = std::llabs(x1 - x0) >= std::llabs(y1 - y0);
  const std::int64_t majorStart = xMajor ? x0 : y0, minorStart = xMajor ? y0 : x0;
  const std::int64_t majorDelta = xMajor ? x1 - x0 : y1 - y0;
  const std::int64_t minorDelta = xMajor ? y1 - y0 : x1 - x0;
  // steps is the pixel count of the line: the index i runs from 0 to steps - 1, which leaves out
  // the end pixel.
  const std::uint64_t steps = static_cast<std::uint64_t>(std::llabs(majorDelta));
  const std::uint64_t rise = static_cast<std::uint64_t>(std::llabs(minorDelta));
  const int lanes = xMajor ? r.width() : r.height();
  const int across = xMajor ? r.height() : r.width();
  for (int lane = 0; lane < lanes; ++lane) {
    // i is the number of major-axis steps from the start to this lane, counted in the line's
    // direction; it is negative for lanes before the start.
    const std::int64_t i = majorDelta >= 0 ? lane - majorStart : majorStart - lane;
    std::int64_t expected = -1;  // minor coordinate of the lane's pixel, if any
    // When steps is 0 this test always fails, so a zero-length line never reaches the division
    // below.
    if (i >= 0 && static_cast<std::uint64_t>(i) < steps) {
      // Int endpoints can differ by up to 2^32 - 1 on each axis, so i times rise can exceed 64
      // bits.
      const Wide product = Wide(static_cast<std::uint64_t>(i)) * rise;
      std::uint64_t q = static_cast<std::uint64_t>(product / steps);
      // Rounds to nearest, with an exact half left rounded down, towards the start. Example: steps
      // 4, rise 2, i 1 gives product 2, q 0 and remainder 2; 2 * 2 is not greater than 4, so q
      // stays 0.
      if (2 * (product % steps) > steps) ++q;
      expected = minorDelta >= 0 ? minorStart + static_cast<std::int64_t>(q)
                                 : minorStart - static_cast<std::int64_t>(q);
    }
    for (int k = 0; k < across; ++k) {
      const Colour c = xMajor ? r.at(lane, k) : r.at(k, lane);
      // Exactly one pixel per lane may be black: the one at expected. A lane with expected -1, or
      // one whose pixel falls outside the raster, must have none.
      ASSERT_EQ(c == colours::Black, k == expected)
          << "line " << x0 << "," << y0 << " - " << x1 << "," << y1 << " lane " << lane;
    }
  }
}

TEST(CanvasLine, HugeCoordinatesDrawOnlyTheVisiblePart) {
  // The fields are 64-bit, so differences such as INT_MAX - INT_MIN and sums such as 2 - kHalfTurn
  // + INT_MAX don't overflow here.
  struct Case {
    std::int64_t x0, y0, x1, y1;
    int expectedPixels;
  };
  // 2^30 is chosen so that at column 0 (i = 2^31, slope 1/2) the offset cancels and the line
  // passes through row 2.
  constexpr std::int64_t kHalfTurn = std::int64_t{1} << 30;
  // Full-width and full-height lines give 16 and 12 pixels. Diagonals give 12, one per row. The
  // slope-1/3 line is at y = 4 at x = 0. The nearly vertical line at x = INT_MIN never reaches the
  // raster, so it gives 0.
  const std::vector<Case> cases = {
      {INT_MIN, 3, INT_MAX, 3, 16},
      {5, INT_MAX, 5, INT_MIN, 12},
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 12},
      {INT_MAX, 11 - INT_MAX, 11 - INT_MAX, INT_MAX, 12},
      {-1500000000, -499999996, 1500000000, 500000004, 16},
      {-7, INT_MIN, 9, INT_MAX, 12},
      {INT_MIN, INT_MIN, INT_MIN + 1, INT_MAX, 0},
      // Slope exactly 1/2: every other pixel is a halfway case, decided towards the start.
      {INT_MIN, 2 - kHalfTurn, INT_MAX - 1, 2 - kHalfTurn + INT_MAX, 16},
      {INT_MAX - 1, 2 - kHalfTurn + INT_MAX, INT_MIN, 2 - kHalfTurn, 16},
      {INT_MIN, -3 - kHalfTurn, INT_MAX - 1, -3 - kHalfTurn + INT_MAX, 10},
      {-3 - kHalfTurn, INT_MIN, -3 - kHalfTurn + INT_MAX, INT_MAX - 1, 6},
  };
  for (const Case& c : cases) {
    Raster r = filledRaster(16, 12, colours::White);
    // Every case value fits in an int, so these casts keep the values the 64-bit reference works
    // with.
    r.canvas().moveTo(static_cast<int>(c.x0), static_cast<int>(c.y0));
    r.canvas().lineTo(static_cast<int>(c.x1), static_cast<int>(c.y1));
    EXPECT_EQ(countColour(r, colours::Black), c.expectedPixels)
        << c.x0 << "," << c.y0 << " - " << c.x1 << "," << c.y1;
    expectExactLine(r, c.x0, c.y0, c.x1, c.y1);
  }
}

// A line clipped by the raster edges keeps exactly the pixels it has on a larger raster, for
// lines in every direction entering and leaving through every edge.
TEST(CanvasLine, ClippingKeepsThePixelsOfTheWholeLine) {
  // The 12 x 11 window shows columns 14..25 and rows 14..24 of the 40 x 40 raster. The endpoint
  // grid places ends on every side of it and inside it.
  constexpr int kOffset = 14;
  for (int x0 = 0; x0 < 40; x0 += 3)
    for (int y0 = 0; y0 < 40; y0 += 3)
      for (int x1 = 1; x1 < 40; x1 += 7)
        for (int y1 = 2; y1 < 40; y1 += 7) {
          Raster whole = filledRaster(40, 40, colours::White);
          whole.canvas().moveTo(x0, y0);
          whole.canvas().lineTo(x1, y1);
          // The whole line is checked first, so the window is compared against pixels already
          // shown to be correct.
          expectExactLine(whole, x0, y0, x1, y1);
          Raster window = filledRaster(12, 11, colours::White);
          window.canvas().moveTo(x0 - kOffset, y0 - kOffset);
          window.canvas().lineTo(x1 - kOffset, y1 - kOffset);
          for (int y = 0; y < window.height(); ++y)
            for (int x = 0; x < window.width(); ++x)
              ASSERT_EQ(window.at(x, y), whole.at(x + kOffset, y + kOffset))
                  << "line " << x0 << "," << y0 << " - " << x1 << "," << y1 << " at " << x << ","
                  << y;
        }
}

TEST(CanvasLine, ThinPenStylesDrawTheirDashesAndLeaveGapsAlone) {
  struct Case {
    PenStyle style;
    // Runs alternate on and off, starting with on, and repeat until the 48 pixels of the line are
    // used.
    std::vector<int> runs;  // on, off, on, off, ...
  };
  const std::vector<Case> cases = {
      {PenStyle::Solid, {48}},
      {PenStyle::Dash, {18, 6}},
      {PenStyle::Dot, {3, 3}},
      {PenStyle::DashDot, {9, 6, 3, 6}},
      {PenStyle::DashDotDot, {9, 3, 3, 3, 3, 3}},
      {PenStyle::Clear, {0, 48}},
  };
  for (const Case& c : cases) {
    // A varied one-row raster lets a gap pixel show that it kept its own earlier colour.
    Raster r = variedRaster(49, 1);
    const Raster before = r;
    r.canvas().pen.style = c.style;
    r.canvas().pen.colour = kInk;
    r.canvas().moveTo(0, 0);
    r.canvas().lineTo(48, 0);
    int x = 0;
    // k cycles through the runs. Even-indexed runs must be ink and odd-indexed ones unchanged;
    // Clear's leading 0 makes every pixel a gap.
    for (std::size_t k = 0; x < 48; k = (k + 1) % c.runs.size())
      for (int i = 0; i < c.runs[k] && x < 48; ++i, ++x)
        EXPECT_EQ(r.at(x, 0), k % 2 == 0 ? kInk : before.at(x, 0))
            << "style " << static_cast<int>(c.style) << " x " << x;
    // The end pixel at x = 48 is left out, as for a solid line.
    EXPECT_EQ(r.at(48, 0), before.at(48, 0));
    EXPECT_EQ(r.canvas().penPos, (Point{48, 0}));
  }
}

TEST(CanvasLine, DashesRunAroundRectangleOutlines) {
  Raster r = filledRaster(12, 4, colours::White);
  r.canvas().pen.style = PenStyle::Dot;
  // A Clear brush leaves the interior white, so only the pen's dots show.
  r.canvas().brush.style = BrushStyle::Clear;
  // The pattern carries on across corners instead of restarting on each side: the top side ends on
  // an off run, and the right side begins with on pixels.
  r.canvas().rectangle(0, 0, 12, 4);
  // Clockwise from the top-left corner: 3 on, 3 off, ... over the 28 outline pixels.
  EXPECT_EQ(picture(r, colours::Black),
            "###...###...\n"
            "...........#\n"
            "#..........#\n"
            "##...###...#\n");
}

// --- Wide lines --------------------------------------------------------------------------

TEST(CanvasLine, WidePensCoverTheirWidthAcrossTheLine) {
  struct Case {
    int width;
    // For width w the covered range is 10 - w/2 to 10 - w/2 + w - 1. For w = 4 that is 8..11; for
    // w = 8 it is 6..13.
    int first, last;  // rows (columns) covered across a horizontal (vertical) line at 10
  };
  const std::vector<Case> cases = {{2, 9, 10}, {3, 9, 11}, {4, 8, 11}, {5, 8, 12}, {8, 6, 13}};
  for (const Case& c : cases) {
    for (bool vertical : {false, true}) {
      Raster r = filledRaster(21, 21, colours::White);
      r.canvas().pen.width = c.width;
      r.canvas().moveTo(vertical ? 10 : 4, vertical ? 4 : 10);
      r.canvas().lineTo(vertical ? 10 : 16, vertical ? 16 : 10);
      // Only the cross-section at position 10, the middle of the 4..16 span, is checked.
      for (int across = 0; across < 21; ++across) {
        const int x = vertical ? across : 10;
        const int y = vertical ? 10 : across;
        const bool inside = across >= c.first && across <= c.last;
        EXPECT_EQ(r.at(x, y) == colours::Black, inside)
            << "width " << c.width << (vertical ? " vertical " : " horizontal ") << across;
      }
    }
  }
}

TEST(CanvasLine, WideLineWritesEachPixelOnceWithoutHoles) {
  Raster r = filledRaster(30, 30, colours::Black);
  // Pen fields in brace order: colour, width 5, Solid, Xor.
  r.canvas().pen = {0x010101, 5, PenStyle::Solid, PenMode::Xor};
  r.canvas().moveTo(3, 4);
  r.canvas().lineTo(25, 21);
  // Under xor a pixel written twice turns black again, so a hole or a double write would break the
  // row's run of xored pixels.
  for (int y = 0; y < 30; ++y) {
    int first = -1, last = -1;
    for (int x = 0; x < 30; ++x)
      if (r.at(x, y) == 0x010101) {
        if (first < 0) first = x;
        last = x;
      }
    if (first < 0) continue;
    for (int x = first; x <= last; ++x) EXPECT_EQ(r.at(x, y), 0x010101u) << x << "," << y;
  }
  // A lower bound on area: width 5 times 25, which is shorter than the line's length of about 28.
  EXPECT_GT(countColour(r, 0x010101), 5 * 25);
}

// --- Pen modes ---------------------------------------------------------------------------

TEST(CanvasPenMode, AllSixteenModesOnLinesAndInteriors) {
  using Op = std::function<Colour(Colour p, Colour d)>;
  // The sixteen modes as bitwise functions of pen bit p and destination bit d, used as the
  // independent expectation.
  const std::vector<std::pair<PenMode, Op>> cases = {
      {PenMode::Black, [](Colour, Colour) { return 0u; }},
      {PenMode::NotMerge, [](Colour p, Colour d) { return ~(p | d); }},
      {PenMode::MaskNotPen, [](Colour p, Colour d) { return ~p & d; }},
      {PenMode::NotCopy, [](Colour p, Colour) { return ~p; }},
      {PenMode::MaskPenNot, [](Colour p, Colour d) { return p & ~d; }},
      {PenMode::Not, [](Colour, Colour d) { return ~d; }},
      {PenMode::Xor, [](Colour p, Colour d) { return p ^ d; }},
      {PenMode::NotMask, [](Colour p, Colour d) { return ~(p & d); }},
      {PenMode::Mask, [](Colour p, Colour d) { return p & d; }},
      {PenMode::NotXor, [](Colour p, Colour d) { return ~(p ^ d); }},
      {PenMode::Nop, [](Colour, Colour d) { return d; }},
      {PenMode::MergeNotPen, [](Colour p, Colour d) { return ~p | d; }},
      {PenMode::Copy, [](Colour p, Colour) { return p; }},
      {PenMode::MergePenNot, [](Colour p, Colour d) { return p | ~d; }},
      {PenMode::Merge, [](Colour p, Colour d) { return p | d; }},
      {PenMode::White, [](Colour, Colour) { return 0xFFFFFFu; }},
  };
  // Every combination of pen bit and destination bit occurs in each nibble.
  const Colour pen = 0xCCCCCC, brush = 0x3C3C3C, dest = 0xAAAAAA;
  for (const auto& [mode, op] : cases) {
    // ~ also sets the top byte, so expectations are cut to the 24 colour bits a raster pixel
    // holds.
    const Colour lineExpected = op(pen, dest) & 0xFFFFFF;
    const Colour fillExpected = op(brush, dest) & 0xFFFFFF;
    Raster r = filledRaster(4, 3, dest);
    r.canvas().pen.mode = mode;
    r.canvas().pen.colour = pen;
    r.canvas().brush.colour = brush;
    r.canvas().moveTo(0, 0);
    // The line fills row 0 for x 0..3; its end, x = 4, is off the raster.
    r.canvas().lineTo(4, 0);
    // With the pen Clear the rectangle draws only its brush, so row 2 shows the mode applied to
    // the brush colour.
    r.canvas().pen.style = PenStyle::Clear;
    r.canvas().rectangle(0, 1, 4, 3);
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(r.at(x, 0), lineExpected) << "line, mode " << static_cast<int>(mode);
      EXPECT_EQ(r.at(x, 2), fillExpected) << "interior, mode " << static_cast<int>(mode);
    }
  }
}

// --- Every shape: each pixel once, not-xor undoes itself ---------------------------------

struct ShapeCase {
  const char* name;
  // Runs before colours and mode are set, so it may change only style, width or brush.
  std::function<void(Canvas&)> setUp;  // pen and brush besides colours and mode
  std::function<void(Canvas&)> draw;
};

// A 3 x 2 pattern whose colours vary with x and y, so a wrong tiling offset changes the result.
std::shared_ptr<const Raster> smallPattern() {
  auto pattern = std::make_shared<Raster>(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) pattern->put(x, y, composeColour(40 * x, 90 * y, 200));
  return pattern;
}

const std::vector<ShapeCase>& shapeCases() {
  const auto nothing = [](Canvas&) {};
  const auto dashed = [](Canvas& c) { c.pen.style = PenStyle::DashDot; };
  const auto wide = [](Canvas& c) { c.pen.width = 4; };
  const auto hatched = [](Canvas& c) { c.brush.style = BrushStyle::DiagonalCross; };
  const auto patterned = [](Canvas& c) { c.brush.pattern = smallPattern(); };
  // Five points joined in star order, so the polygon's edges cross each other.
  const auto star = [](Canvas& c) {
    const std::vector<Point> points = {{12, 1}, {19, 18}, {1, 7}, {23, 7}, {5, 18}};
    c.polygon(points);
  };
  // Built once as a function-local static and shared by the three tests below. The wide-pen
  // rectangle gives its corners in reverse. The patterned ellipse reaches past the left and bottom
  // edges. The full pie uses the same point for both rays.
  static const std::vector<ShapeCase> cases = {
      {"thin line", nothing,
       [](Canvas& c) {
         c.moveTo(1, 2);
         c.lineTo(22, 15);
       }},
      {"dashed line", dashed,
       [](Canvas& c) {
         c.moveTo(1, 17);
         c.lineTo(22, 3);
       }},
      {"wide line", wide,
       [](Canvas& c) {
         c.moveTo(2, 2);
         c.lineTo(20, 16);
       }},
      {"rectangle", nothing, [](Canvas& c) { c.rectangle(2, 3, 20, 15); }},
      {"rectangle wide pen", wide, [](Canvas& c) { c.rectangle(20, 15, 2, 3); }},
      {"rectangle dashed, hatched",
       [&](Canvas& c) {
         dashed(c);
         hatched(c);
       },
       [](Canvas& c) { c.rectangle(1, 1, 23, 19); }},
      {"ellipse", nothing, [](Canvas& c) { c.ellipse(1, 2, 22, 18); }},
      {"ellipse wide pen", wide, [](Canvas& c) { c.ellipse(1, 2, 22, 18); }},
      {"ellipse dashed, patterned",
       [&](Canvas& c) {
         dashed(c);
         patterned(c);
       },
       [](Canvas& c) { c.ellipse(-5, 2, 22, 30); }},
      {"round rect", nothing, [](Canvas& c) { c.roundRect(1, 1, 22, 18, 9, 6); }},
      {"round rect wide pen", wide, [](Canvas& c) { c.roundRect(1, 1, 22, 18, 9, 6); }},
      {"star polygon", nothing, star},
      {"star polygon wide pen", wide, star},
      {"star polygon dashed, hatched",
       [&](Canvas& c) {
         dashed(c);
         hatched(c);
       },
       star},
      {"pie", nothing, [](Canvas& c) { c.pie(1, 1, 22, 18, 22, 4, 3, 18); }},
      {"pie wide pen", wide, [](Canvas& c) { c.pie(1, 1, 22, 18, 0, 0, 22, 10); }},
      {"pie dashed", dashed, [](Canvas& c) { c.pie(1, 1, 22, 18, 3, 18, 22, 4); }},
      {"full pie", nothing, [](Canvas& c) { c.pie(1, 1, 22, 18, 5, 5, 5, 5); }},
  };
  return cases;
}

// With xor over black a pixel written twice comes out black or mixed; written once it has
// exactly the colour copy mode gives it.
TEST(CanvasShapes, XorWritesTheSamePixelsAsCopyOnce) {
  for (const ShapeCase& shape : shapeCases()) {
    Raster copied = filledRaster(24, 20, colours::Black);
    // Both rasters start black and get the same setup; only the pen mode differs.
    Raster xored = copied;
    for (auto [raster, mode] : {std::pair{&copied, PenMode::Copy}, {&xored, PenMode::Xor}}) {
      Canvas& canvas = raster->canvas();
      shape.setUp(canvas);
      canvas.pen.colour = kInk;
      canvas.brush.colour = kPaint;
      canvas.pen.mode = mode;
      shape.draw(canvas);
    }
    // Requires more than 10 drawn pixels, so a shape that draws nothing can't pass by matching.
    EXPECT_GT(countPixels(copied, [](int, int, Colour c) { return c != colours::Black; }), 10)
        << shape.name;
    // Xor over black reproduces copy's colour only for pixels written exactly once; a pixel
    // written twice returns to black or a mix.
    EXPECT_TRUE(samePixels(copied, xored)) << shape.name << "\ncopy:\n"
                                           << picture(copied, kInk) << "xor:\n"
                                           << picture(xored, kInk);
  }
}

// The brush fills around the outline: it neither covers nor adds pen pixels.
TEST(CanvasShapes, OutlineIsTheSameWithOrWithoutTheBrush) {
  for (const ShapeCase& shape : shapeCases()) {
    Raster outlineOnly = filledRaster(24, 20, colours::White);
    Raster filled = outlineOnly;
    for (Raster* raster : {&outlineOnly, &filled}) {
      Canvas& canvas = raster->canvas();
      shape.setUp(canvas);
      canvas.pen.colour = kInk;
      canvas.brush.colour = kPaint;
      if (raster == &outlineOnly) {
        // The pattern has to be cleared too, since a set pattern is used even when the brush style
        // is Clear.
        canvas.brush.style = BrushStyle::Clear;
        canvas.brush.pattern = nullptr;
      }
      shape.draw(canvas);
    }
    // Only the pen colour is pictured, so the pen's pixels must be the same with and without the
    // brush.
    EXPECT_EQ(picture(filled, kInk), picture(outlineOnly, kInk)) << shape.name;
  }
}

TEST(CanvasShapes, NotXorTwiceRestoresTheRaster) {
  for (const ShapeCase& shape : shapeCases()) {
    Raster r = variedRaster(24, 20);
    const Raster before = r;
    Canvas& canvas = r.canvas();
    shape.setUp(canvas);
    canvas.pen.colour = kInk;
    canvas.brush.colour = kPaint;
    // NotXor gives ~(p ^ d), and applying it again gives ~(p ^ ~(p ^ d)) = d. The raster comes
    // back only if each pixel was written the same number of times in both draws.
    canvas.pen.mode = PenMode::NotXor;
    shape.draw(canvas);
    // The first draw must change something, or the restore check would pass trivially.
    EXPECT_FALSE(samePixels(r, before)) << shape.name;
    shape.draw(canvas);
    EXPECT_TRUE(samePixels(r, before)) << shape.name;
  }
}

// --- Rectangles --------------------------------------------------------------------------

TEST(CanvasRectangle, CoversTheBoxWhicheverWayItsCornersAreGiven) {
  // The same box with its corners given in all four orders; right and bottom are exclusive, so the
  // outline spans x 1..5 and y 1..4.
  const std::vector<std::vector<int>> corners = {
      {1, 1, 6, 5}, {6, 5, 1, 1}, {6, 1, 1, 5}, {1, 5, 6, 1}};
  for (const std::vector<int>& c : corners) {
    Raster r = filledRaster(8, 7, colours::White);
    r.canvas().brush.colour = kPaint;
    r.canvas().rectangle(c[0], c[1], c[2], c[3]);
    EXPECT_EQ(picture(r, colours::Black),
              "........\n"
              ".#####..\n"
              ".#...#..\n"
              ".#...#..\n"
              ".#####..\n"
              "........\n"
              "........\n");
    // The brush fills only the 3 x 2 interior inside the one-pixel outline.
    EXPECT_EQ(countColour(r, kPaint), 6);
  }
}

TEST(CanvasRectangle, ClearBrushDrawsOnlyTheOutline) {
  Raster r = variedRaster(9, 8);
  const Raster before = r;
  r.canvas().brush.style = BrushStyle::Clear;
  // The width-2 outline grows inward from the box edges, leaving an interior of x 3..5 and y 3..4.
  r.canvas().pen.width = 2;
  r.canvas().rectangle(1, 1, 8, 7);
  EXPECT_EQ(picture(r, colours::Black),
            ".........\n"
            ".#######.\n"
            ".#######.\n"
            ".##...##.\n"
            ".##...##.\n"
            ".#######.\n"
            ".#######.\n"
            ".........\n");
  // With a Clear brush the interior must keep its earlier, varied colours.
  for (int y = 3; y < 5; ++y)
    for (int x = 3; x < 6; ++x) EXPECT_EQ(r.at(x, y), before.at(x, y));
}

TEST(CanvasRectangle, ClearPenFillsTheWholeBoxWithTheBrush) {
  Raster r = filledRaster(6, 5, colours::White);
  r.canvas().pen.style = PenStyle::Clear;
  r.canvas().brush.colour = kPaint;
  // With no outline drawn, the brush covers the whole 4 x 3 box, including where the outline would
  // be.
  r.canvas().rectangle(1, 1, 5, 4);
  EXPECT_EQ(picture(r, kPaint),
            "......\n"
            ".####.\n"
            ".####.\n"
            ".####.\n"
            "......\n");
}

TEST(CanvasFillRect, UsesTheBrushOnlyAndIgnoresThePenMode) {
  Raster r = filledRaster(6, 5, colours::White);
  r.canvas().pen.mode = PenMode::Xor;
  r.canvas().brush.colour = kPaint;
  // The corners are given in reverse, yet the 3 x 3 area x 1..3, y 1..3 is filled.
  r.canvas().fillRect({4, 4, 1, 1});
  EXPECT_EQ(picture(r, kPaint),
            "......\n"
            ".###..\n"
            ".###..\n"
            ".###..\n"
            "......\n");
  // The paint count shows the brush colour written as it is; Xor over white would have given
  // another colour.
  EXPECT_EQ(countColour(r, colours::White), 30 - 9);
  r.canvas().brush.style = BrushStyle::Clear;
  r.canvas().brush.colour = kInk;
  // A Clear brush without a pattern makes fillRect draw nothing.
  r.canvas().fillRect({0, 0, 6, 5});
  EXPECT_EQ(countColour(r, kInk), 0);
}

// --- Curved shapes -----------------------------------------------------------------------

// Marks the pixels reachable from the raster's border through pixels of the given colour.
std::vector<bool> reachableFromBorder(const Raster& r, Colour through) {
  const int w = r.width(), h = r.height();
  // Multiplying in size_t keeps the element count from overflowing int.
  std::vector<bool> seen(static_cast<std::size_t>(w) * h, false);
  std::deque<Point> queue;
  const auto visit = [&](int x, int y) {
    // The bounds are checked before indexing. Marking on push keeps each pixel in the queue at
    // most once.
    if (x < 0 || y < 0 || x >= w || y >= h || seen[y * w + x] || r.at(x, y) != through) return;
    seen[y * w + x] = true;
    queue.push_back({x, y});
  };
  // Seeds every border pixel of the given colour, then spreads through its four neighbours.
  for (int x = 0; x < w; ++x) visit(x, 0), visit(x, h - 1);
  for (int y = 0; y < h; ++y) visit(0, y), visit(w - 1, y);
  while (!queue.empty()) {
    const Point p = queue.front();
    queue.pop_front();
    visit(p.x + 1, p.y), visit(p.x - 1, p.y), visit(p.x, p.y + 1), visit(p.x, p.y - 1);
  }
  return seen;
}

TEST(CanvasEllipse, StaysInItsBoxIsSymmetricAndItsOutlineIsClosed) {
  // The boxes include thin ones, a 4 x 4 one, and one that fills the whole 30 x 22 raster.
  const std::vector<std::vector<int>> boxes = {{2, 3, 27, 20},  {1, 1, 29, 6},  {4, 1, 9, 21},
                                               {10, 8, 14, 12}, {0, 0, 30, 22}, {3, 3, 26, 19}};
  for (const std::vector<int>& b : boxes) {
    Raster r = filledRaster(30, 22, colours::White);
    r.canvas().brush.style = BrushStyle::Clear;
    r.canvas().ellipse(b[0], b[1], b[2], b[3]);
    const std::string shown = picture(r, colours::Black);
    for (int y = 0; y < 22; ++y)
      for (int x = 0; x < 30; ++x) {
        const bool inBox = x >= b[0] && x < b[2] && y >= b[1] && y < b[3];
        if (!inBox) {
          EXPECT_EQ(r.at(x, y), colours::White) << shown;
        }
        if (inBox) {
          // Point symmetry about the box centre: (x, y) maps to (b0 + b2 - 1 - x, b1 + b3 - 1 -
          // y). For box 2..27, x = 2 maps to x = 26.
          EXPECT_EQ(r.at(x, y), r.at(b[0] + b[2] - 1 - x, b[1] + b[3] - 1 - y)) << shown;
        }
      }
    // Sides touched in their middles, corners left out, inside sealed from outside.
    const int midX = (b[0] + b[2]) / 2, midY = (b[1] + b[3]) / 2;
    EXPECT_EQ(r.at(midX, b[1]), colours::Black) << shown;
    EXPECT_EQ(r.at(b[0], midY), colours::Black) << shown;
    EXPECT_EQ(r.at(b[0], b[1]), colours::White) << shown;
    // Boxes no wider or taller than 4, such as 10, 8, 14, 12, are skipped here. midY * 30 + midX
    // indexes the flood result, since the raster is 30 wide.
    if (b[2] - b[0] > 4 && b[3] - b[1] > 4) {
      EXPECT_FALSE(reachableFromBorder(r, colours::White)[midY * 30 + midX]) << shown;
    }
  }
}

TEST(CanvasEllipse, WidePenDrawsAnInsideRingAndTheBrushTheRest) {
  Raster r = filledRaster(24, 24, colours::White);
  r.canvas().pen.width = 3;
  r.canvas().brush.colour = kPaint;
  r.canvas().ellipse(0, 0, 24, 24);
  // A width-3 pen covers columns 0..2 on the middle row, inside the box, and the brush starts at
  // column 3.
  for (int x = 0; x < 3; ++x) EXPECT_EQ(r.at(x, 12), colours::Black) << x;
  EXPECT_EQ(r.at(3, 12), kPaint);
  EXPECT_EQ(r.at(12, 12), kPaint);
  // The box's corner lies outside the ellipse and keeps its colour.
  EXPECT_EQ(r.at(0, 0), colours::White);
}

TEST(CanvasRoundRect, CornersAreQuarterEllipsesBetweenTheExtremes) {
  const auto draw = [](std::function<void(Canvas&)> shape) {
    Raster r = filledRaster(16, 12, colours::White);
    r.canvas().brush.colour = kPaint;
    shape(r.canvas());
    return r;
  };
  // Corner ellipses of 8 x 6: the box corner stays white, the middles of the top and left sides
  // get the pen, and (8, 6) is inside.
  const Raster rounded = draw([](Canvas& c) { c.roundRect(1, 1, 15, 11, 8, 6); });
  EXPECT_EQ(rounded.at(1, 1), colours::White);
  EXPECT_EQ(rounded.at(8, 1), colours::Black);
  EXPECT_EQ(rounded.at(1, 6), colours::Black);
  EXPECT_EQ(rounded.at(8, 6), kPaint);
  // Zero radii must give exactly a rectangle, and radii equal to the box size (14 x 10) exactly an
  // ellipse.
  EXPECT_TRUE(samePixels(draw([](Canvas& c) { c.roundRect(1, 1, 15, 11, 0, 0); }),
                         draw([](Canvas& c) { c.rectangle(1, 1, 15, 11); })));
  EXPECT_TRUE(samePixels(draw([](Canvas& c) { c.roundRect(1, 1, 15, 11, 14, 10); }),
                         draw([](Canvas& c) { c.ellipse(1, 1, 15, 11); })));
}

// --- Polygons and pies -------------------------------------------------------------------

TEST(CanvasPolygon, FillsAlternateAndOutlinesTheClosedPolyline) {
  const std::vector<Point> star = {{20, 1}, {32, 38}, {1, 14}, {39, 14}, {8, 38}};
  Raster filled = filledRaster(40, 40, colours::White);
  filled.canvas().pen.style = PenStyle::Clear;
  filled.canvas().brush.colour = kPaint;
  // The alternate rule fills the five points, where edges are crossed an odd number of times, and
  // leaves the centre pentagon, crossed an even number of times, unfilled.
  filled.canvas().polygon(star);
  EXPECT_EQ(filled.at(20, 22), colours::White) << picture(filled, kPaint);  // the middle
  EXPECT_EQ(filled.at(20, 8), kPaint);                                      // a point
  EXPECT_EQ(filled.at(6, 16), kPaint);

  Raster outlined = filledRaster(40, 40, colours::White);
  outlined.canvas().brush.style = BrushStyle::Clear;
  outlined.canvas().polygon(star);
  Raster lines = filledRaster(40, 40, colours::White);
  // Starting at the last vertex makes the lineTo calls trace the closed outline; each joint is
  // written once because every segment leaves out its end pixel.
  lines.canvas().moveTo(star.back().x, star.back().y);
  for (const Point& p : star) lines.canvas().lineTo(p.x, p.y);
  EXPECT_TRUE(samePixels(outlined, lines)) << picture(outlined, colours::Black);
}

TEST(CanvasPie, WedgeRunsCounterClockwiseFromTheFirstRayToTheSecond) {
  struct Case {
    Point start, end;
    // Points the brush must reach and points it must leave white, for rays from the centre (10,
    // 10) of a 20 x 20 box.
    std::vector<Point> filled, empty;
  };
  const std::vector<Case> cases = {
      // East to north: the top-right quarter.
      {{20, 10}, {10, 0}, {{15, 5}, {12, 3}}, {{5, 5}, {5, 15}, {15, 15}}},
      // North to east: everything but that quarter.
      {{10, 0}, {20, 10}, {{5, 5}, {5, 15}, {15, 15}}, {{15, 5}, {13, 4}}},
      // West to east through the south: the lower half.
      {{0, 10}, {20, 10}, {{10, 15}, {4, 13}}, {{10, 5}, {4, 7}}},
  };
  for (const Case& c : cases) {
    Raster r = filledRaster(20, 20, colours::White);
    r.canvas().brush.colour = kPaint;
    r.canvas().pie(0, 0, 20, 20, c.start.x, c.start.y, c.end.x, c.end.y);
    const std::string shown = picture(r, colours::White);
    for (Point p : c.filled)
      EXPECT_EQ(r.at(p.x, p.y), kPaint) << p.x << "," << p.y << "\n" << shown;
    for (Point p : c.empty)
      EXPECT_EQ(r.at(p.x, p.y), colours::White) << p.x << "," << p.y << "\n" << shown;
  }
  // The outline includes both radii, drawn over the brush.
  Raster r = filledRaster(20, 20, colours::White);
  r.canvas().brush.colour = kPaint;
  // The radii go from the centre to the east and to the north, so (10, 2..8) and (12..18, 10) must
  // carry the pen.
  r.canvas().pie(0, 0, 20, 20, 20, 10, 10, 0);
  for (int k = 2; k < 9; ++k) {
    EXPECT_EQ(r.at(10, k), colours::Black) << picture(r, colours::Black);
    EXPECT_EQ(r.at(10 + k, 10), colours::Black) << picture(r, colours::Black);
  }
}

// The outline closes the wedge: no brush pixel touches a pixel the pie left alone.
TEST(CanvasPie, OutlineSealsTheFillForRaysAllAround) {
  // Points on each side and at each corner of a 31 x 23 area, plus one inside it; every ordered
  // pair is tried, including a point paired with itself.
  const std::vector<Point> towards = {{31, 11}, {31, 0},  {24, 0},  {15, 0},  {5, 0},
                                      {0, 0},   {0, 8},   {0, 11},  {0, 22},  {9, 22},
                                      {15, 22}, {22, 22}, {31, 22}, {31, 15}, {16, 12}};
  // Odd and even box sizes put the centre on a pixel or between pixels.
  for (const Size box : {Size{31, 23}, Size{30, 22}})
    for (const Point& from : towards)
      for (const Point& to : towards) {
        Raster r = filledRaster(31, 23, colours::White);
        r.canvas().brush.colour = kPaint;
        r.canvas().pie(0, 0, box.width, box.height, from.x, from.y, to.x, to.y);
        for (int y = 0; y + 1 < 23; ++y)
          for (int x = 0; x + 1 < 31; ++x) {
            const Colour here = r.at(x, y), right = r.at(x + 1, y), below = r.at(x, y + 1);
            // A leak is a brush pixel next to an untouched white one, to the right or below; the
            // pen's outline must always separate them.
            const bool leak =
                (here == kPaint && (right == colours::White || below == colours::White)) ||
                (here == colours::White && (right == kPaint || below == kPaint));
            ASSERT_FALSE(leak) << "box " << box.width << "x" << box.height << ", rays to " << from.x
                               << "," << from.y << " and " << to.x << "," << to.y << " at " << x
                               << "," << y << "\n"
                               << picture(r, kPaint);
          }
      }
}

// --- Brushes -----------------------------------------------------------------------------

TEST(CanvasBrush, HatchesAreAlignedToTheRasterAndLeaveTheirGapsAlone) {
  struct Case {
    BrushStyle style;
    int linePixelsPer8x8;
    std::function<bool(const Raster&, int x, int y)> lineContinues;  // for a covered (x, y)
  };
  // &15 wraps coordinates on the 16 x 16 raster. This stays consistent because each hatch repeats
  // every 8 pixels.
  const auto covered = [](const Raster& r, int x, int y) { return r.at(x & 15, y & 15) == kPaint; };
  // The 8 x 8 counts: one line of 8. Cross gives 8 + 8 - 1, since its two lines share a pixel.
  // DiagonalCross gives 16, since its diagonals share none. BackwardDiagonal's y + 15 means y - 1,
  // the neighbour up and to the right.
  const std::vector<Case> cases = {
      {BrushStyle::Horizontal, 8,
       [&](const Raster& r, int x, int y) { return covered(r, x + 1, y); }},
      {BrushStyle::Vertical, 8,
       [&](const Raster& r, int x, int y) { return covered(r, x, y + 1); }},
      {BrushStyle::ForwardDiagonal, 8,
       [&](const Raster& r, int x, int y) { return covered(r, x + 1, y + 1); }},
      {BrushStyle::BackwardDiagonal, 8,
       [&](const Raster& r, int x, int y) { return covered(r, x + 1, y + 15); }},
      {BrushStyle::Cross, 15, nullptr},
      {BrushStyle::DiagonalCross, 16, nullptr},
  };
  for (const Case& c : cases) {
    Raster whole = variedRaster(16, 16);
    const Raster before = whole;
    whole.canvas().brush = {kPaint, c.style, nullptr};
    whole.canvas().fillRect({0, 0, 16, 16});
    int lines = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        // A pixel between hatch lines must keep the colour it had before the fill.
        if (whole.at(x, y) != kPaint) {
          EXPECT_EQ(whole.at(x, y), before.at(x, y));
          continue;
        }
        ++lines;
        if (c.lineContinues) {
          EXPECT_TRUE(c.lineContinues(whole, x, y)) << x << "," << y;
        }
        EXPECT_EQ(whole.at((x + 8) & 15, (y + 8) & 15), kPaint);  // repeats every 8
      }
    // 16 x 16 holds four 8 x 8 tiles.
    EXPECT_EQ(lines, 4 * c.linePixelsPer8x8) << picture(whole, kPaint);

    // A fill that starts elsewhere continues the same grid.
    Raster part = variedRaster(16, 16);
    part.canvas().brush = {kPaint, c.style, nullptr};
    // The hatch over x 3..13, y 5..12 must match the full fill there, so the grid is tied to the
    // raster origin, not to the rectangle.
    part.canvas().fillRect({3, 5, 14, 13});
    for (int y = 5; y < 13; ++y)
      for (int x = 3; x < 14; ++x) EXPECT_EQ(part.at(x, y), whole.at(x, y));
  }
}

TEST(CanvasBrush, PatternIsTiledFromTheRasterOrigin) {
  const std::shared_ptr<const Raster> pattern = smallPattern();
  for (bool viaRectangle : {false, true}) {
    Raster r = filledRaster(10, 9, colours::White);
    r.canvas().brush.pattern = pattern;
    r.canvas().brush.style = BrushStyle::Clear;  // the pattern wins over style and colour
    r.canvas().pen.style = PenStyle::Clear;
    if (viaRectangle)
      r.canvas().rectangle(1, 2, 9, 8);
    else
      r.canvas().fillRect({1, 2, 9, 8});
    for (int y = 0; y < 9; ++y)
      for (int x = 0; x < 10; ++x) {
        const bool inside = x >= 1 && x < 9 && y >= 2 && y < 8;
        // Pixel (x, y) takes pattern pixel (x % 3, y % 2), so the rectangle's corner at (1, 2)
        // doesn't shift the tiling.
        EXPECT_EQ(r.at(x, y), inside ? pattern->at(x % 3, y % 2) : colours::White) << x << "," << y;
      }
  }
}

// --- Robustness --------------------------------------------------------------------------

TEST(CanvasRobustness, EmptyRasterTakesEveryOperation) {
  // A default Raster is empty. Every call below, including both directions of copyRect, must
  // return and leave it empty.
  Raster r;
  Raster source = variedRaster(3, 3);
  Canvas& c = r.canvas();
  c.pen.width = 3;
  c.setPixel(0, 0, kInk);
  // An empty raster reads as off-raster everywhere.
  EXPECT_EQ(c.pixel(0, 0), 0xFFFFFFFFu);
  c.moveTo(-5, -5);
  c.lineTo(5, 5);
  c.pen.width = 1;
  c.lineTo(0, 0);
  c.rectangle(0, 0, 4, 4);
  c.fillRect({0, 0, 4, 4});
  c.ellipse(0, 0, 4, 4);
  c.roundRect(0, 0, 4, 4, 2, 2);
  const std::vector<Point> triangle = {{0, 0}, {4, 0}, {0, 4}};
  c.polygon(triangle);
  c.pie(0, 0, 4, 4, 4, 2, 2, 0);
  c.textOut(0, 0, "x");
  c.draw(0, 0, source);
  c.stretchDraw({0, 0, 5, 5}, source);
  c.copyRect({0, 0, 2, 2}, source.canvas(), {0, 0, 3, 3});
  source.canvas().copyRect({0, 0, 3, 3}, c, {0, 0, 2, 2});
  EXPECT_TRUE(r.empty());
}

TEST(CanvasRobustness, HugeShapesDrawOnlyTheirVisiblePart) {
  struct Case {
    const char* name;
    std::function<void(Canvas&)> draw;
    // 192 is all 16 x 12 pixels. 0 only asks that drawing finish.
    int minimumPainted;  // brush or pen pixels expected on the 16 x 12 raster
  };
  const std::vector<Point> hugeTriangle = {{INT_MIN, INT_MIN}, {INT_MAX, 0}, {INT_MIN, INT_MAX}};
  const std::vector<Case> cases = {
      {"rectangle", [](Canvas& c) { c.rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }, 192},
      {"fill rect",
       [](Canvas& c) {
         c.fillRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX});
       },
       192},
      {"ellipse", [](Canvas& c) { c.ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }, 192},
      {"ellipse edge", [](Canvas& c) { c.ellipse(-2000000000, 5, 2000000000, 2000000000); }, 100},
      {"round rect",
       [](Canvas& c) { c.roundRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MIN); }, 192},
      {"polygon", [&](Canvas& c) { c.polygon(hugeTriangle); }, 192},
      {"pie", [](Canvas& c) { c.pie(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, INT_MAX, INT_MAX, 0); },
       192},
      {"widest pen line",
       [](Canvas& c) {
         c.pen.width = INT_MAX;
         c.moveTo(INT_MIN, INT_MIN);
         c.lineTo(INT_MAX, INT_MAX);
       },
       192},
      {"wide pen rectangle",
       [](Canvas& c) {
         c.pen.width = INT_MAX;
         c.rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
       },
       0},
      {"wide pen polygon",
       [&](Canvas& c) {
         c.pen.width = 1000000;
         c.polygon(hugeTriangle);
       },
       192},
  };
  for (const Case& c : cases) {
    Raster r = filledRaster(16, 12, colours::White);
    r.canvas().brush.colour = kPaint;
    c.draw(r.canvas());
    // Pen and brush pixels both count: anything no longer white.
    const int painted = countPixels(r, [](int, int, Colour p) { return p != colours::White; });
    EXPECT_GE(painted, c.minimumPainted) << c.name;
  }
}

}  // namespace
}  // namespace vorlane
