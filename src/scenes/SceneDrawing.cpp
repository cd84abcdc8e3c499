/*
 * Carries out the scene operations on the session's image canvas, and each drawing operation first
 * checks whether the scene was stopped. Terrain and shadows go through the one shared ShapeSteps,
 * so a click during any long shape, or at a progress pause, stops everything after it.
 */
#include "scenes/SceneDrawing.h"

#include <vector>

#include "core/Canvas.h"
#include "core/Session.h"
#include "shapes/Shadows.h"

namespace vorlane {

// steps_ takes the default interval, pausing every 4096 pieces counted over all the terrain and
// shadows of the scene.
SceneDrawing::SceneDrawing(Session& s) : s_(s), steps_(s) {}

Canvas& SceneDrawing::canvas() {
  return s_.ImageSurface.canvas();
}

// A tree of the scene runs its own stop protocol, which leaves StopRequested set.
bool SceneDrawing::stopped() const {
  return steps_.stopped() || s_.state.StopRequested != 0;
}

void SceneDrawing::penAndBrush(Colour c) {
  canvas().pen.colour = c;
  canvas().brush.colour = c;
}

void SceneDrawing::fillPicture(Colour c) {
  if (stopped()) return;
  canvas().brush.colour = c;
  canvas().brush.style = BrushStyle::Solid;
  canvas().fillRect({0, 0, s_.state.ImageWidth, s_.state.ImageHeight});
}

// The font colour is set even after a stop, so the canvas keeps the colour of the last call either
// way.
void SceneDrawing::text(int x, int y, std::string_view text, Colour fontColour) {
  canvas().font.colour = fontColour;
  if (!stopped()) canvas().textOut(x, y, text);
}

void SceneDrawing::polygon(std::initializer_list<Point> corners) {
  if (stopped()) return;
  const std::vector<Point> points(corners);
  canvas().polygon(points);
}

void SceneDrawing::ellipse(int x1, int y1, int x2, int y2) {
  if (!stopped()) canvas().ellipse(x1, y1, x2, y2);
}

void SceneDrawing::line(Point from, Point to) {
  if (stopped()) return;
  canvas().moveTo(from.x, from.y);
  canvas().lineTo(to.x, to.y);
}

// Draws with no stop check; scatter checks stopped once, before its loop.
void SceneDrawing::setPixel(int x, int y, Colour c) {
  canvas().setPixel(x, y, c);
}

void SceneDrawing::terrain(WorldPoint p1, WorldPoint p2, WorldPoint p3, Colour upper, Colour lower,
                           int snowHeight, int depth) {
  if (stopped()) return;
  // The style's fields run snow height, lower, upper, the reverse of this method's colour order.
  FractalTriangle(s_, steps_, p1, p2, p3, depth, {snowHeight, lower, upper});
}

void SceneDrawing::terrain(WorldPoint p0, WorldPoint p1, WorldPoint p2, WorldPoint p3, Colour upper,
                           Colour lower, int snowHeight, int depth) {
  if (stopped()) return;
  FractalQuad(s_, steps_, p0, p1, p2, p3, depth, {snowHeight, lower, upper});
}

void SceneDrawing::shadow(WorldPoint centre, std::int64_t radius, Colour c) {
  // A stretch of 1 keeps the horizontal radius equal to the vertical one.
  if (!stopped()) ShadowEllipse(s_, steps_, centre, radius, 1.0L, c);
}

void SceneDrawing::progress(std::string_view text) {
  if (stopped()) return;
  s_.host.setHiddenFX(text);
  steps_.pause();
}

}  // namespace vorlane
