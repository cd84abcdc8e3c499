/*
 * Draws fractal terrain by splitting a triangle into four again and again, breaking each edge at a
 * jittered point. At the last depth the four pieces are filled in a colour chosen by the height of
 * their top. Every fill counts one step of the shared ShapeSteps, so long terrains let events run
 * and stop as soon as a stop is reported.
 */
#include "shapes/FractalTerrain.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/Rounding.h"
#include "core/Session.h"
#include "shapes/ShapeSteps.h"

namespace vorlane {

namespace {

class Terrain {
 public:
  Terrain(Session& s, ShapeSteps& steps, const TerrainStyle& style)
      : s_(s), steps_(steps), style_(style) {}

  void split(WorldPoint p1, WorldPoint p2, WorldPoint p3, int depth) {
    if (steps_.stopped()) return;
    const WorldPoint m12 = terrainEdgePoint(s_, p1, p2);
    const WorldPoint m31 = terrainEdgePoint(s_, p3, p1);
    const WorldPoint m23 = terrainEdgePoint(s_, p2, p3);
    if (depth > 0) {
      split(p1, m31, m12, depth - 1);
      split(p2, m12, m23, depth - 1);
      split(p3, m23, m31, depth - 1);
      split(m12, m23, m31, depth - 1);
    } else {
      fill(p1, m31, m12);
      fill(p2, m12, m23);
      fill(p3, m23, m31);
      fill(m12, m23, m31);
    }
  }

  long long filled() const { return filled_; }

 private:
  // t is the top's height above the picture's bottom edge. With height 480 and snow height 180,
  // snow is 420: tops above 411.6 take upper, tops below 105 take lower, and at t 240 the draw
  // picks lower when it is at or below 1 - 240²/420², about 0.673. The draw is taken even when it
  // goes unused.
  Colour colourOf(std::int64_t top) {
    const std::int64_t half = s_.state.ImageHeight / 2;
    const long double t = static_cast<long double>(half + top);
    const long double snow = static_cast<long double>(half + style_.snowHeight);
    const long double r = s_.random.U();
    if (t > 0.98L * snow) return style_.upper;
    if (t < snow / 4) return style_.lower;
    return r <= 1 - (t * t) / (snow * snow) ? style_.lower : style_.upper;
  }

  void fill(WorldPoint a, WorldPoint b, WorldPoint c) {
    // A false step means stopped, so nothing more is filled or counted.
    if (!steps_.step()) return;
    const Colour colour = colourOf(std::max({a.y, b.y, c.y}));
    Canvas& canvas = s_.ImageSurface.canvas();
    canvas.pen.colour = colour;
    canvas.brush.colour = colour;
    const int w = s_.state.ImageWidth;
    const int h = s_.state.ImageHeight;
    const std::array<Point, 3> points{worldToPixel(a, w, h), worldToPixel(b, w, h),
                                      worldToPixel(c, w, h)};
    canvas.polygon(points);
    ++filled_;
  }

  Session& s_;
  ShapeSteps& steps_;
  TerrainStyle style_;
  long long filled_ = 0;
};

void prepareCanvas(Session& s) {
  Canvas& canvas = s.ImageSurface.canvas();
  canvas.pen.mode = PenMode::Copy;
  canvas.pen.style = PenStyle::Solid;
  canvas.brush.style = BrushStyle::Solid;
}

}  // namespace

WorldPoint terrainEdgePoint(Session& s, WorldPoint a, WorldPoint b) {
  const std::int64_t dx = b.x - a.x;
  const std::int64_t dy = b.y - a.y;
  // Only the edge vector feeds the seed: a = (0,0), b = (30,10) on a 480-high picture gives 30 +
  // 10·480 = 4830, as does any edge with that vector.
  s.random.seed = static_cast<std::uint32_t>(dx + dy * s.state.ImageHeight);
  const long double c = s.random.U() / 3 + 0.33333L;
  const long double side = s.random.U() / 50 + 0.015L;
  const long double e = (s.random.U() >= 0.5L ? side : -side) + 0.05L;
  const auto fx = static_cast<long double>(dx);
  const auto fy = static_cast<long double>(dy);
  // The point moves c along the edge and e across it, to its left with y upwards: dx 30, dy 0, c
  // 0.5, e 0.07 gives a + (15, 2).
  return {a.x + roundHalfEven(fx * c - fy * e), a.y + roundHalfEven(fy * c + fx * e)};
}

long long FractalTriangle(Session& s, ShapeSteps& steps, WorldPoint p1, WorldPoint p2,
                          WorldPoint p3, int depth, const TerrainStyle& style) {
  prepareCanvas(s);
  Terrain terrain(s, steps, style);
  terrain.split(p1, p2, p3, std::min(depth, kDeepestTerrain));
  s.host.pictureChanged();
  return terrain.filled();
}

long long FractalQuad(Session& s, ShapeSteps& steps, WorldPoint p0, WorldPoint p1, WorldPoint p2,
                      WorldPoint p3, int depth, const TerrainStyle& style) {
  const long long first = FractalTriangle(s, steps, p0, p1, p2, depth, style);
  // Both triangles walk the diagonal from p2 to p0, so it splits at the same point in each.
  return first + FractalTriangle(s, steps, p0, p3, p2, depth, style);
}

}  // namespace vorlane
