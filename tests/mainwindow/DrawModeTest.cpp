// Draw mode on the picture: the style palette, the rubber band while the mouse moves and the
// final shape on release.
#include <gtest/gtest.h>

#include "core/CanvasTestSupport.h"
#include "core/Dispatch.h"
#include "core/MainMenuNames.h"
#include "core/Session.h"
#include "core/ShapeTools.h"
#include "drawing/DrawToolShape.h"
#include "drawing/DrawingCommands.h"
#include "mainwindow/MainWindowCommands.h"
#include "mainwindow/PictureMouse.h"
#include "support/TestHost.h"
#include "support/TestRegistry.h"

namespace vorlane {
namespace {

class DrawModeTest : public ::testing::Test {
 protected:
  DrawModeTest() {
    original = canvastest::variedRaster(200, 150);
    s.ImageSurface.assign(original);
    s.ImageSurface.canvas().brush.colour = 0x00FF00;
  }

  // The picture as it was with one shape of the current tool drawn on it.
  Raster withShape(Point a, Point b, PenMode mode) {
    const Raster drawn = s.ImageSurface;
    s.ImageSurface.assign(original);
    DrawToolShape(s, a, b, mode);
    Raster expected = s.ImageSurface;
    s.ImageSurface.assign(drawn);
    return expected;
  }

  testing::TestHost host;
  Session s{host, testing::registryOf<registerMainWindow, registerDrawing>()};
  Raster original;
};

TEST_F(DrawModeTest, DrawShowsThePaletteWithTheLineToolAndHidesItAgain) {
  s.state.ShapeTool = shape_tool::Ellipse;
  runHandler(s, "DrawClick");
  EXPECT_TRUE(s.controls.checked(menu::Draw));
  EXPECT_EQ(s.state.ShapeTool, shape_tool::Line);
  EXPECT_EQ(s.state.MouseDragging, 1);
  EXPECT_EQ(host.windowsShown, std::vector<std::string>{"TDIYStyleForm"});
  runHandler(s, "DrawClick");
  EXPECT_FALSE(s.controls.checked(menu::Draw));
  EXPECT_EQ(s.state.MouseDragging, 0);
  EXPECT_EQ(host.windowsHidden, std::vector<std::string>{"TDIYStyleForm"});
}

// During the drag the picture differs from before only by the one band; after the release
// only by the final shape.
TEST_F(DrawModeTest, TheRubberBandLeavesOnlyTheFinalShape) {
  runHandler(s, "DrawClick");
  for (const char* tool : {"StyleLineClick", "StyleEllipseClick", "StyleRectangleClick",
                           "StyleRoundRectClick", "StylePaintBrushClick"}) {
    runHandler(s, tool);
    s.ImageSurface.assign(original);
    ImageMouseDown(s, 40, 30);
    for (int i = 1; i <= 12; ++i) ImageMouseMove(s, 40 + i * 11, 30 + i * 7);
    EXPECT_TRUE(samePixels(s.ImageSurface, withShape({40, 30}, {172, 114}, PenMode::NotXor)))
        << tool;
    ImageMouseUp(s, 172, 114);
    EXPECT_TRUE(samePixels(s.ImageSurface, withShape({40, 30}, {172, 114}, PenMode::Copy))) << tool;
    EXPECT_EQ(s.state.MouseDragging, 0);
  }
}

TEST_F(DrawModeTest, AReleaseAwayFromTheLastMoveStillLeavesOnlyTheFinalShape) {
  runHandler(s, "DrawClick");
  runHandler(s, "StyleRectangleClick");
  ImageMouseDown(s, 10, 10);
  ImageMouseMove(s, 100, 100);
  ImageMouseUp(s, 60, 50);
  EXPECT_TRUE(samePixels(s.ImageSurface, withShape({10, 10}, {60, 50}, PenMode::Copy)));
}

// Before the first press the band follows the mouse from the last drag origin; the press
// removes it.
TEST_F(DrawModeTest, TheBandShownBeforeThePressGoesWithThePress) {
  s.state.DragOrigin = s.state.DragPoint = {5, 5};
  runHandler(s, "DrawClick");
  ImageMouseMove(s, 90, 90);
  EXPECT_FALSE(samePixels(s.ImageSurface, original));
  ImageMouseDown(s, 50, 50);
  EXPECT_TRUE(samePixels(s.ImageSurface, original));
  ImageMouseMove(s, 120, 60);
  runHandler(s, "DrawClick");  // leaving Draw mode takes its band too
  EXPECT_TRUE(samePixels(s.ImageSurface, original));
}

TEST_F(DrawModeTest, ThePaintBrushDrawsAtThePressPointWhereverTheRelease) {
  runHandler(s, "DrawClick");
  runHandler(s, "StylePaintBrushClick");
  ImageMouseDown(s, 30, 40);
  ImageMouseMove(s, 150, 120);
  ImageMouseUp(s, 150, 120);
  EXPECT_TRUE(samePixels(s.ImageSurface, withShape({30, 40}, {30, 40}, PenMode::Copy)));
  EXPECT_EQ(s.ImageSurface.at(35, 45), 0x00FF00u);
}

}  // namespace
}  // namespace vorlane
