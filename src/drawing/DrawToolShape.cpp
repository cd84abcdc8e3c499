/*
 * Draws the current shape tool's figure on the picture canvas with a given pen mode; RubberBand
 * calls it with not-xor. DrawToolShape sets the pen mode and then switches on ShapeTool. Triangles
 * and quadrilaterals use PolygonPoints once PolygonClicks reaches 6. The two area fills use
 * PolygonPoints[0] and [1] unless AreaPick is set. Every call ends by telling the host that the
 * picture changed.
 */
#include "drawing/DrawToolShape.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

#include "core/Codefx.h"
#include "core/NumberText.h"
#include "core/Session.h"
#include "core/ShapeTools.h"
#include "drawing/AreaFills.h"

namespace vorlane {

namespace {

void line(Canvas& c, Point a, Point b) {
  c.moveTo(a.x, a.y);
  c.lineTo(b.x, b.y);
}

// Triangles and quadrilaterals show a line until their vertices are placed.
void polygonTool(Session& s, Point a, Point b, int vertices) {
  Canvas& c = s.ImageSurface.canvas();
  if (s.state.PolygonClicks < 6) {
    line(c, a, b);
    return;
  }
  const auto& p = s.state.PolygonPoints;
  // Four points are copied even for a triangle, and only the first `vertices` of them reach the
  // polygon.
  std::array<Point, 4> points{p[0], p[1], p[2], p[3]};
  c.polygon(std::span<const Point>(points.data(), static_cast<std::size_t>(vertices)));
}

// (from - to) div 2, and from + size, without overflow for points far off the picture.
int half(int from, int to) {
  // The difference is taken in 64 bits so extreme coordinates cannot overflow; it truncates toward
  // zero, so from 10 and to 4 give 3, and from 4 and to 10 give -3.
  return static_cast<int>((static_cast<std::int64_t>(from) - to) / 2);
}
int beyond(int from, int size) {
  // The sum is clamped to the int range: INT_MAX - 5 plus a size of 10 stays at INT_MAX.
  return static_cast<int>(
      std::clamp<std::int64_t>(static_cast<std::int64_t>(from) + size, INT_MIN, INT_MAX));
}

// While the vista composer picks its area the fills show as a rectangle.
void areaFill(Session& s, Point a, Point b, bool texture) {
  const ProgramState& st = s.state;
  if (st.AreaPick) {
    s.ImageSurface.canvas().rectangle(a.x, a.y, b.x, b.y);
  } else if (texture) {
    TextureFill(s, st.PolygonPoints[0], st.PolygonPoints[1], textureDensity(s));
  } else {
    GradientFill(s, st.PolygonPoints[0], st.PolygonPoints[1]);
  }
}

}  // namespace

long double textureDensity(Session& s) {
  if (!s.controls.has(kDensityEdit)) return kDefaultDensity;
  const std::string text = s.controls.text(kDensityEdit);
  const auto density = textToReal(text);
  // Codefx gets the edit's text and the conversion's error position, and the value returned is
  // whatever textToReal produced.
  Codefx(s, text, density.errorPos);
  return density.value;
}

void DrawToolShape(Session& s, Point a, Point b, PenMode mode) {
  Canvas& c = s.ImageSurface.canvas();
  c.pen.mode = mode;
  const std::uint8_t tool = s.state.ShapeTool;
  switch (tool) {
    case shape_tool::Ellipse:
    case shape_tool::Ellipse + 1:
      c.ellipse(a.x, a.y, b.x, b.y);
      break;
    case shape_tool::Triangle - 1:
    case shape_tool::Triangle:
    case shape_tool::Triangle + 1:
      polygonTool(s, a, b, 3);
      break;
    case shape_tool::TextureFill:
    case shape_tool::GradientFill:
      areaFill(s, a, b, tool == shape_tool::TextureFill);
      break;
    case shape_tool::Quadrilateral:
      polygonTool(s, a, b, 4);
      break;
    case shape_tool::RoundRectangle:
      // The corner sizes are half the box's width and height, and they are negative when b lies
      // left of or above a.
      c.roundRect(a.x, a.y, b.x, b.y, half(a.x, b.x), half(a.y, b.y));
      break;
    case shape_tool::Line:
      line(c, a, b);
      break;
    case shape_tool::PaintBrush:
      c.ellipse(a.x, a.y, beyond(a.x, s.state.PaintBrushSize), beyond(a.y, s.state.PaintBrushSize));
      break;
    default:
      // 8..17 and 19; 2 and anything beyond 22 draw nothing.
      if (tool >= shape_tool::FirstPlainRectangle && tool <= shape_tool::Rectangle)
        c.rectangle(a.x, a.y, b.x, b.y);
      break;
  }
  s.host.pictureChanged();
}

}  // namespace vorlane
