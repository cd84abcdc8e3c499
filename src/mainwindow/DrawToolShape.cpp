#include "mainwindow/DrawToolShape.h"

#include <array>

#include "core/Session.h"
#include "core/ShapeTools.h"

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
  std::array<Point, 4> points{p[0], p[1], p[2], p[3]};
  c.polygon(std::span<const Point>(points.data(), static_cast<std::size_t>(vertices)));
}

}  // namespace

void DrawToolShape(Session& s, Point a, Point b, PenMode mode) {
  Canvas& c = s.ImageSurface.canvas();
  c.pen.mode = mode;
  switch (s.state.ShapeTool) {
    case shape_tool::Ellipse:
    case shape_tool::Ellipse + 1:
      c.ellipse(a.x, a.y, b.x, b.y);
      break;
    case shape_tool::Triangle - 1:
    case shape_tool::Triangle:
    case shape_tool::Triangle + 1:
      polygonTool(s, a, b, 3);
      break;
    case shape_tool::Quadrilateral:
      polygonTool(s, a, b, 4);
      break;
    case shape_tool::RoundRectangle:
      c.roundRect(a.x, a.y, b.x, b.y, (a.x - b.x) / 2, (a.y - b.y) / 2);
      break;
    case shape_tool::Line:
      line(c, a, b);
      break;
    case shape_tool::PaintBrush:
      c.ellipse(a.x, a.y, a.x + s.state.PaintBrushSize, a.y + s.state.PaintBrushSize);
      break;
    default:
      // 6 and 7 are area fills of the vista composer once the area is chosen; while it is
      // being picked, and for the other tools, a rectangle.
      if (s.state.ShapeTool >= shape_tool::TextureFill &&
          s.state.ShapeTool <= shape_tool::Rectangle)
        c.rectangle(a.x, a.y, b.x, b.y);
      break;
  }
  s.host.pictureChanged();
}

}  // namespace vorlane
