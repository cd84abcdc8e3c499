// Subtrees whose lines cannot change a pixel are passed over. Proven here against the plain
// recursion, which draws every line: the same pixels, the same turtle, the same pen position
// and the same count of lines, on pictures where the shortcuts do engage.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/Canvas.h"
#include "curves/CurveTurtle.h"
#include "curves/CurvesDispatch.h"
#include "curves/CurvesTestSupport.h"

namespace vorlane {
namespace {

using namespace curves;
using testing::curveEntry16;
using testing::kCurveBackground;

struct Case {
  const char* group;
  int item, level;
  const char* name;
  Size picture{640, 480};
};

// Each at a level where subtrees fall within a pixel or on drawn pixels; the members whose
// lines stay longer than a pixel up to level 8 on a picture small enough for part of them to
// fall off it.
const Case kCases[] = {
    {kVonKochGroup, 4, 5, "Koch 8"},
    {kVonKochGroup, 2, 5, "Koch Hex 8"},
    {kVonKochGroup, 5, 4, "Koch 18"},
    {kVonKochGroup, 6, 4, "Koch 32"},
    {kVonKochGroup, 7, 4, "Koch 50"},
    {kVonKochGroup, 0, 7, "Snowflake"},
    {kVonKochGroup, 1, 7, "Gosper"},
    {kPeanoGroup, 0, 6, "Peano"},
    {kPeanoGroup, 1, 6, "Peano Mod"},
    {kCesaroSnowGroup, 2, 8, "Cesaro x2"},
    {kCesaroSnowGroup, 5, 6, "Snow 7"},
    {kCesaroSnowGroup, 6, 5, "Snow Hall"},
    {kCesaroSnowGroup, 7, 5, "Snow 13"},
    {kVonKochGroup, 3, 8, "Koch 3", {200, 150}},
    {kCesaroSnowGroup, 0, 6, "Cesaro", {200, 150}},
    {kCesaroSnowGroup, 1, 6, "Cesaro MD", {200, 150}},
    {kCesaroSnowGroup, 3, 8, "Polya", {200, 150}},
    {kSierpinskiGroup, 0, 7, "Sierpinski", {200, 150}},
    {kDragonGroup, 1, 8, "Twin Dragon", {200, 150}},
};

const Case& caseNamed(std::string_view name) {
  for (const Case& c : kCases)
    if (c.name == name) return c;
  throw std::logic_error("no case " + std::string(name));
}

struct Outcome {
  Raster picture;
  CurveTurtle turtle;
  Point penPos;
  std::vector<long long> lines;
  long long passedOver;
};

class CurveShortcutsTest : public testing::CurvesTest {
 protected:
  // pen mode and picture size as the user left them; BeginRender keeps both.
  Outcome drawn(const Case& c, bool plain, Size size, PenMode mode, int penWidth = 1) {
    s.state.ImageWidth = size.width;
    s.state.ImageHeight = size.height;
    s.ImageSurface.canvas().pen.mode = mode;
    s.ImageSurface.canvas().pen.width = penWidth;
    s.ImageSurface.canvas().penPos = {-7, -7};
    curveTurtle(s) = {};
    curveTrace(s).plainRecursion = plain;
    curveTrace(s).subtreesPassedOver = 0;
    const std::vector<long long> lines = draw(c.group, c.item, c.level);
    return {s.ImageSurface, curveTurtle(s), s.ImageSurface.canvas().penPos, lines,
            curveTrace(s).subtreesPassedOver};
  }

  void expectSame(const Case& c, Size size, PenMode mode, int penWidth = 1) {
    const Outcome plain = drawn(c, true, size, mode, penWidth);
    const Outcome quick = drawn(c, false, size, mode, penWidth);
    EXPECT_EQ(plain.passedOver, 0);
    if (penWidth == 1)
      EXPECT_GT(quick.passedOver, 0) << "the shortcuts were not tried";
    else
      EXPECT_EQ(quick.passedOver, 0) << "a wide pen reaches past its lines";
    EXPECT_TRUE(samePixels(plain.picture, quick.picture));
    EXPECT_EQ(plain.turtle.CurveHeading, quick.turtle.CurveHeading);
    EXPECT_EQ(plain.turtle.CurveStep, quick.turtle.CurveStep);
    EXPECT_EQ(plain.turtle.CurveX, quick.turtle.CurveX);
    EXPECT_EQ(plain.turtle.CurveY, quick.turtle.CurveY);
    EXPECT_EQ(plain.penPos, quick.penPos);
    EXPECT_EQ(plain.lines, quick.lines);
  }
};

TEST_F(CurveShortcutsTest, PassingOverChangesNoPixelAndNoTurtle) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    expectSame(c, c.picture, PenMode::Copy);
  }
}

// Part of the curve plane off a small picture; with a pen that does not copy, only lines
// within one pixel or off the picture may be passed over, and with a wide pen none.
TEST_F(CurveShortcutsTest, PassingOverHoldsOnSmallPicturesAndOtherPenModes) {
  for (const Case& c : {caseNamed("Koch 8"), caseNamed("Peano Mod"), caseNamed("Snow 13")}) {
    SCOPED_TRACE(c.name);
    for (PenMode mode : {PenMode::Copy, PenMode::Xor, PenMode::NotXor})
      expectSame(c, {300, 200}, mode);
    expectSame(c, {300, 200}, PenMode::Copy, 3);
  }
}

// The curve plane stays put: a picture of another size shows the same pixels where both
// reach, and nothing else.
TEST_F(CurveShortcutsTest, TheCurvePlaneDoesNotFollowThePictureSize) {
  const Case& koch8 = caseNamed("Koch 8");
  const Outcome full = drawn(koch8, false, {640, 480}, PenMode::Copy);
  for (Size size : {Size{300, 200}, Size{800, 600}}) {
    SCOPED_TRACE(size.width);
    const Outcome other = drawn(koch8, false, size, PenMode::Copy);
    for (int y = 0; y < size.height; ++y)
      for (int x = 0; x < size.width; ++x) {
        const Colour expected =
            full.picture.contains(x, y) ? full.picture.at(x, y) : kCurveBackground;
        ASSERT_EQ(other.picture.at(x, y), expected) << x << "," << y;
      }
  }
}

}  // namespace
}  // namespace vorlane
