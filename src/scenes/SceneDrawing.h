#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "core/Colour.h"
#include "core/Geometry.h"
#include "shapes/FractalTerrain.h"
#include "shapes/ShapeSteps.h"
#include "shapes/WorldPoints.h"

namespace vorlane {

class Canvas;
struct Session;

// The canned scenes' drawing: plain shapes at fixed pixels, terrain and shadows at world
// points, progress texts in the coordinate panel. One click on the picture stops the whole
// scene: every operation after it draws nothing.
class SceneDrawing {
 public:
  explicit SceneDrawing(Session& s);

  Session& session() { return s_; }
  Canvas& canvas();
  bool stopped() const;

  void penAndBrush(Colour c);
  // The whole picture in `c`; the brush keeps that colour.
  void fillPicture(Colour c);
  void text(int x, int y, std::string_view text, Colour fontColour);
  // A polygon of pixels in the current pen and brush.
  void polygon(std::initializer_list<Point> corners);
  void ellipse(int x1, int y1, int x2, int y2);
  void line(Point from, Point to);
  // `count` pixels in `c` at (x(), y()), the two draws taken in that order.
  template <class X, class Y>
  void scatter(int count, Colour c, X&& x, Y&& y);

  void terrain(WorldPoint p1, WorldPoint p2, WorldPoint p3, Colour upper, Colour lower,
               int snowHeight, int depth);
  void terrain(WorldPoint p0, WorldPoint p1, WorldPoint p2, WorldPoint p3, Colour upper,
               Colour lower, int snowHeight, int depth);
  void shadow(WorldPoint centre, std::int64_t radius, Colour c);

  // Shows `text` in the coordinate panel and lets events run.
  void progress(std::string_view text);

 private:
  void setPixel(int x, int y, Colour c);

  Session& s_;
  ShapeSteps steps_;
};

template <class X, class Y>
void SceneDrawing::scatter(int count, Colour c, X&& x, Y&& y) {
  if (stopped()) return;
  for (int i = 0; i < count; ++i) {
    const int px = x();
    setPixel(px, y(), c);
  }
}

}  // namespace vorlane
