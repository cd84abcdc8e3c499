#include "elevation/ElevationViews.h"

#include <gtest/gtest.h>

#include "ElevationTestSupport.h"
#include "elevation/MountainProfile.h"

namespace vorlane {
namespace {

using testing::colour16;
using testing::colour256;
using testing::ElevationFixture;
using testing::kBackdrop;

constexpr Colour grey(int g) {
  return composeColour(g, g, g);
}

struct ElevationViews : ::testing::Test, ElevationFixture {
  // The counts 1..64 of a Mandelbrot model of 64 iterations on 8 x 8 points: count v at
  // column (v - 1) / 8, row (v - 1) % 8.
  void holdMandelbrotCounts() {
    holdModel(8, 8, testing::gridOf(8, 8, [](int c, int r) { return c * 8 + r + 1; }), 64, 0, 99);
    set("EMaxEdit", "64");
    set("EMinEdit", "0");
    set("ECIEdit", "0");
    model().ContourInterval = 0;
  }
  Colour countColour(int v) const { return pixel((v - 1) / 8, (v - 1) % 8); }
  void draw(int view, int colours = -1) {
    choose("XYZDEMRG", view);
    choose("EColorsRG", colours);
    run("EleRunClick");
  }
};

TEST_F(ElevationViews, SevenRangesOfAMandelbrotModel) {
  holdMandelbrotCounts();
  draw(0, 0);
  EXPECT_EQ(model().ContourInterval, 9);
  EXPECT_EQ(s.controls.text("ECIEdit"), "9");
  EXPECT_EQ(countColour(1), composeColour(0, 0, 1));   // band 1, blue
  EXPECT_EQ(countColour(9), composeColour(0, 0, 9));   // 9 still in band 1
  EXPECT_EQ(countColour(10), composeColour(0, 1, 1));  // band 2, cyan
  EXPECT_EQ(countColour(54), composeColour(9, 0, 9));  // band 6, magenta
  EXPECT_EQ(countColour(55), grey(1));                 // band 7 from 55 ...
  EXPECT_EQ(countColour(63), grey(9));                 // ... to 63
  EXPECT_EQ(countColour(64), kBackdrop);               // did not escape: in no band
}

TEST_F(ElevationViews, FractalColoursShowTheUnescapedInTheFirstEntry) {
  holdMandelbrotCounts();
  draw(0, 2);
  EXPECT_EQ(countColour(64), colour16(0));
  EXPECT_EQ(countColour(5), colour16(5));
  EXPECT_EQ(countColour(15), colour16(15));
  EXPECT_EQ(countColour(16), colour256(16));
  draw(0, 1);
  EXPECT_EQ(countColour(64), colour256(64));
}

// Heights below 0 continue the 256-colour ramp downward in both options that index it.
TEST_F(ElevationViews, HeightsBelowZeroWrapIntoThe256Colours) {
  holdModel(3, 1, {-1, -255, -300}, 0, -300);
  for (int colours : {1, 2}) {
    draw(0, colours);
    EXPECT_EQ(pixel(0, 0), colour256(254));
    EXPECT_EQ(pixel(1, 0), colour256(0));
    EXPECT_EQ(pixel(2, 0), colour256(210));
  }
}

// A page without a colour option keeps the model's own.
TEST_F(ElevationViews, NoColourOptionKeepsTheModels) {
  holdMandelbrotCounts();
  model().ElevationColoring = 2;
  draw(0, -1);
  EXPECT_EQ(countColour(64), colour16(0));
}

TEST_F(ElevationViews, BadLevelTextIsReportedAndTheDrawingGoesOn) {
  holdMandelbrotCounts();
  set("EMaxEdit", "6x4");
  draw(0, 0);
  EXPECT_TRUE(host.saw("Error in File data Number: \r\n2\r\n6x4"));
  EXPECT_EQ(model().ElevationMax, 6);
}

struct Surface {
  const char* what;
  std::int32_t height;
  Colour inside;
};

void PrintTo(const Surface& c, std::ostream* os) {
  *os << c.what;
}

class ConstantSurface : public ElevationViews, public ::testing::WithParamInterface<Surface> {};

// Levels 0, 9, 18, ...: a flat surface crosses no level, so its band shows white unless the
// surface lies on the level itself.
TEST_P(ConstantSurface, ContoursOnlyWhereItMeetsALevel) {
  const Surface& c = GetParam();
  holdModel(6, 5, std::vector<std::int32_t>(30, c.height), 63, 0);
  set("EMaxEdit", "63");
  set("EMinEdit", "0");
  set("ECIEdit", "9");
  draw(1);
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 5; ++j) {
      const bool interior = i >= 1 && i <= 4 && j >= 1 && j <= 3;
      EXPECT_EQ(pixel(i, j), interior ? c.inside : kBackdrop) << i << "," << j;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Heights, ConstantSurface,
    ::testing::Values(Surface{"inside band 3", 20, colours::White},
                      Surface{"on the level of band 2", 18, composeColour(0, 255, 255)},
                      Surface{"on the level of band 7", 63, colours::White},  // the maximum
                      Surface{"outside every band", 70, kBackdrop}));

TEST_F(ElevationViews, ContoursMarkTheLevelBetweenTwoHeights) {
  // Heights 10 left of column 3, 30 from it on: level 18 lies between them (band 2 of 10) and
  // level 36 does not reach 30 (band 4).
  holdModel(6, 3, testing::gridOf(6, 3, [](int c, int) { return c < 3 ? 10 : 30; }), 63, 0);
  set("EMaxEdit", "63");
  set("EMinEdit", "0");
  set("ECIEdit", "9");
  draw(1);
  EXPECT_EQ(pixel(1, 1), colours::White);
  EXPECT_EQ(pixel(2, 1), composeColour(0, 255, 255));
  EXPECT_EQ(pixel(3, 1), colours::White);
  EXPECT_EQ(pixel(4, 1), colours::White);
}

struct Wireframe : ElevationViews {
  // A quick mountain's model: 640 columns of 48 rows.
  void holdQuickMountain() {
    holdModel(640, 48,
              testing::gridOf(640, 48, [](int c, int r) { return (c * 7 + r * 13) % 90 - 25; }), 64,
              -25, 0);
  }
};

TEST_F(Wireframe, QuickMountainFitsItsOwnPicture) {
  setPictureSize(640, 480);
  holdQuickMountain();
  draw(2);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_GT(pixelsNot(kBackdrop), 640);
}

TEST_F(Wireframe, SmallerPictureShowsTheTopLeftPortion) {
  setPictureSize(320, 240);
  holdQuickMountain();
  draw(2);
  EXPECT_TRUE(
      host.saw("State of Confusion\r\nFile size larger than Screen\r\nDisplay Top Left portion"));
  const Raster shown = s.ImageSurface;
  EXPECT_EQ(model().ElevationWidth, 640) << "the model keeps its size";
  // The same as the model's left half drawn on its own.
  std::vector<std::int32_t> left(model().ElevationGrid.begin(),
                                 model().ElevationGrid.begin() + 320 * 48);
  holdModel(320, 48, left, 64, -25, 0);
  host.messages.clear();
  draw(2);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(samePixels(s.ImageSurface, shown));
}

// A stalled (type 2) model of ten rows draws those rows and nothing for the 470 it lacks.
TEST_F(Wireframe, RowsTheModelDoesNotHaveAreNotDrawn) {
  setPictureSize(64, 480);
  const auto heights =
      testing::gridOf(64, 10, [](int c, int r) { return (c * 5 + r * 3) % 40 - 22; });
  holdModel(64, 10, heights, 20, -22, 2);
  draw(2);
  Raster expected(64, 480);
  expected.fill(kBackdrop);
  MountainProfile profile(expected.canvas(), s.state.Colors16, 64, 480);
  for (int j = 0; j < 10; ++j) {
    profile.startRow(j * 1.0L);
    for (int i = 0; i < 64; ++i) profile.point(i, heights[i * 10 + j]);
  }
  EXPECT_TRUE(samePixels(s.ImageSurface, expected));
}

// After a Mandelbrot run wrote its grid, the grid is gone but its size is still named.
TEST_F(ElevationViews, ViewsOfAReleasedGridDrawNothing) {
  holdMandelbrotCounts();
  model().releaseGrid();
  for (int view : {0, 1, 2, -1}) {
    draw(view, 0);
    EXPECT_EQ(pixelsNot(kBackdrop), 0) << view;
  }
}

}  // namespace
}  // namespace vorlane
