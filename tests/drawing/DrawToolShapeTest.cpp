// The shape tools: what each draws between two points, and that drawing a shape twice with
// the not-xor pen mode restores the picture (the rubber band).
#include "drawing/DrawToolShape.h"

#include <gtest/gtest.h>

#include "core/CanvasTestSupport.h"
#include "core/Registry.h"
#include "core/Session.h"
#include "core/ShapeTools.h"
#include "support/TestHost.h"
#include "support/TestRegistry.h"

namespace vorlane {
namespace {

using canvastest::countColour;
using canvastest::variedRaster;

// The Math Graphics window's density edit, as the DI&Y page has it.
void addDensityEdit(Registry& r) {
  r.addControls("TMathForm", "DIY", {ControlDef{.name = kDensityEdit}});
}

class DrawToolShapeTest : public ::testing::Test {
 protected:
  DrawToolShapeTest() {
    s.ImageSurface.assign(Raster(80, 60));
    canvas().pen.colour = colours::Black;
    canvas().brush.colour = 0x0000FF;
  }

  Canvas& canvas() { return s.ImageSurface.canvas(); }
  Colour at(int x, int y) const { return s.ImageSurface.at(x, y); }
  void draw(std::uint8_t tool, Point a, Point b, PenMode mode = PenMode::Copy) {
    s.state.ShapeTool = tool;
    DrawToolShape(s, a, b, mode);
  }

  testing::TestHost host;
  Session s{host, testing::registryOf<>()};
};

TEST_F(DrawToolShapeTest, EachToolDrawsItsShapeBetweenThePoints) {
  struct Case {
    std::uint8_t tool;
    Point inside;   // shows the brush (or the pen, for a line)
    Point outside;  // stays white
    Colour inked;
  };
  const Point a{10, 10}, b{50, 40};
  for (const Case& c : {
           Case{shape_tool::Ellipse, {30, 25}, {11, 11}, 0x0000FF},
           Case{1, {30, 25}, {11, 11}, 0x0000FF},
           Case{shape_tool::FirstPlainRectangle, {11, 11}, {51, 41}, 0x0000FF},
           Case{shape_tool::LastPlainRectangle, {11, 11}, {51, 41}, 0x0000FF},
           Case{shape_tool::Rectangle, {11, 11}, {51, 41}, 0x0000FF},
           Case{shape_tool::RoundRectangle, {30, 25}, {10, 10}, 0x0000FF},
           Case{shape_tool::Line, {30, 25}, {30, 11}, colours::Black},
       }) {
    s.ImageSurface.fill(colours::White);
    draw(c.tool, a, b);
    EXPECT_EQ(at(c.inside.x, c.inside.y), c.inked) << int(c.tool);
    EXPECT_EQ(at(c.outside.x, c.outside.y), colours::White) << int(c.tool);
  }
}

TEST_F(DrawToolShapeTest, ToolTwoAndToolsBeyondTheTableDrawNothing) {
  for (std::uint8_t tool :
       {std::uint8_t{shape_tool::Nothing}, std::uint8_t{23}, std::uint8_t{255}}) {
    draw(tool, {10, 10}, {50, 40});
    EXPECT_EQ(countColour(s.ImageSurface, colours::White), 80 * 60) << int(tool);
  }
}

TEST_F(DrawToolShapeTest, PaintBrushIsACircleOfItsSizeAtThePressPoint) {
  s.state.PaintBrushSize = 10;
  draw(shape_tool::PaintBrush, {20, 20}, {70, 5});
  EXPECT_EQ(at(25, 25), 0x0000FF);  // the circle's centre
  EXPECT_EQ(at(45, 12), colours::White);
  Raster elsewhere = s.ImageSurface;
  s.ImageSurface.fill(colours::White);
  draw(shape_tool::PaintBrush, {20, 20}, {21, 21});
  EXPECT_TRUE(samePixels(s.ImageSurface, elsewhere)) << "the release point matters";
}

TEST_F(DrawToolShapeTest, PolygonToolsShowALineUntilTheirVerticesArePlaced) {
  s.state.PolygonPoints = {Point{10, 10}, Point{60, 10}, Point{60, 50}, Point{10, 50}, Point{}};
  for (std::uint8_t tool : {std::uint8_t{3}, std::uint8_t{4}, std::uint8_t{5},
                            std::uint8_t{shape_tool::Quadrilateral}}) {
    s.ImageSurface.fill(colours::White);
    s.state.PolygonClicks = 1;
    draw(tool, {0, 0}, {40, 0});
    EXPECT_EQ(at(20, 0), colours::Black) << int(tool);
    EXPECT_EQ(at(30, 30), colours::White) << int(tool);
    s.state.PolygonClicks = 102;
    draw(tool, {0, 0}, {40, 0});
    EXPECT_EQ(at(50, 20), 0x0000FF) << int(tool);  // inside both the triangle and the square
    const Colour corner = at(15, 45);              // inside the square only
    EXPECT_EQ(corner, tool == shape_tool::Quadrilateral ? 0x0000FF : colours::White) << int(tool);
  }
}

// The rubber band: shown and removed again with not-xor, every tool leaves the picture as it was.
TEST_F(DrawToolShapeTest, NotXorTwiceRestoresThePictureForEveryTool) {
  const Raster original = variedRaster(80, 60);
  s.state.PolygonPoints = {Point{5, 5}, Point{70, 8}, Point{40, 55}, Point{3, 50}, Point{}};
  s.state.AreaPick = 1;  // the fills show as rectangles while their area is picked
  for (PenStyle style : {PenStyle::Solid, PenStyle::Dash}) {
    // A wide solid pen with the polygons placed; a dashed pen with their lines.
    canvas().pen.style = style;
    canvas().pen.width = style == PenStyle::Solid ? 3 : 1;
    s.state.PolygonClicks = style == PenStyle::Solid ? 102 : 0;
    for (int tool = 0; tool <= 22; ++tool) {
      s.ImageSurface.assign(original);
      draw(static_cast<std::uint8_t>(tool), {60, 50}, {12, 7}, PenMode::NotXor);
      draw(static_cast<std::uint8_t>(tool), {60, 50}, {12, 7}, PenMode::NotXor);
      EXPECT_TRUE(samePixels(s.ImageSurface, original)) << "tool " << tool;
    }
  }
}

TEST_F(DrawToolShapeTest, FillToolsShowARectangleWhileTheAreaIsPickedAndFillItAfterwards) {
  s.state.Colors256.setEntry(0, 0x00FF00);
  s.state.PolygonPoints[0] = {20, 20};
  s.state.PolygonPoints[1] = {40, 30};
  s.state.AreaPick = 1;
  draw(shape_tool::GradientFill, {0, 0}, {10, 10});
  EXPECT_EQ(at(0, 0), colours::Black);
  EXPECT_EQ(at(25, 20), colours::White);
  s.state.AreaPick = 0;
  draw(shape_tool::GradientFill, {0, 0}, {10, 10});
  EXPECT_EQ(at(25, 20), 0x00FF00);  // the picked area, not the points given
  EXPECT_EQ(at(5, 5), 0x0000FF);    // the rectangle drawn before
}

TEST_F(DrawToolShapeTest, DensityComesFromTheDensityEditAndABadNumberIsReported) {
  EXPECT_EQ(textureDensity(s), 6);  // no Math Graphics window: its initial text
  Session withEdit{host, testing::registryOf<addDensityEdit>()};
  withEdit.controls.setText(kDensityEdit, "2.5");
  EXPECT_EQ(textureDensity(withEdit), 2.5L);
  withEdit.controls.setText(kDensityEdit, "3x");
  EXPECT_EQ(textureDensity(withEdit), 3);
  ASSERT_FALSE(host.messages.empty());
  EXPECT_NE(host.messages.back().text.find("3x"), std::string::npos);
}

}  // namespace
}  // namespace vorlane
