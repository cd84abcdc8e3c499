/*
 * Draws a wire net of z = p q (p - q) + 180. LatticeProjection places a grid vertex by stepping
 * from (380, 400) along two tilted axes and raising it by z cos(i). DrawSineLattice strokes one
 * polyline per grid line in each direction, each rising from the base plane.
 */
#include "elevation/SineLattice.h"

#include <cmath>

#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/Session.h"

namespace vorlane {

namespace {

constexpr long double kDegreesPerRadian = 57.3L;

// The picture point of grid vertex (jp, jq), lifted by its height or on the base plane.
class LatticeProjection {
 public:
  explicit LatticeProjection(const LatticeParams& p) : steps_(p.steps) {
    const long double i = p.tiltI / kDegreesPerRadian, k = p.tiltK / kDegreesPerRadian;
    const long double h = p.cell;
    // With h 8 and both tilts 30, qStep is about (12, -3.5), pStep about (-20.8, -2) and lift
    // about 0.87.
    qStep_ = {3 * h * std::sin(k), -h * std::sin(i) * std::cos(k)};
    pStep_ = {-3 * h * std::cos(k), -h * std::sin(i) * std::sin(k)};
    lift_ = std::cos(i);
  }

  Point base(int jp, int jq) const { return at(jp, jq, 0); }
  Point lifted(int jp, int jq) const {
    const long double p = gridValue(jp), q = gridValue(jq);
    // p 5 and q -4 give 5 * -4 * 9 + 180 = 0; p -4 and q 5 give 360.
    return at(jp, jq, p * q * (p - q) + 180);
  }

 private:
  struct Step {
    long double x, y;
  };
  // Runs from -4 at j 0 to 5 at j steps; the check in DrawSineLattice keeps steps at least 1 for
  // the division.
  long double gridValue(int j) const { return -4 + j * (9.0L / steps_); }
  Point at(int jp, int jq, long double z) const {
    // Picture y grows downward, so z is subtracted to lift the point.
    return {rnd(380 + jq * qStep_.x + jp * pStep_.x),
            rnd(400 + jq * qStep_.y + jp * pStep_.y - z * lift_)};
  }

  int steps_;
  Step qStep_{}, pStep_{};
  long double lift_ = 1;
};

// A stroke from the base point of the first vertex, then through the lifted vertices.
template <class Vertex>
void drawPolyline(Canvas& canvas, Point base, int count, Vertex vertex) {
  canvas.moveTo(base.x, base.y);
  for (int j = 0; j < count; ++j) {
    const Point v = vertex(j);
    canvas.lineTo(v.x, v.y);
  }
}

}  // namespace

void DrawSineLattice(Session& s, const LatticeParams& p) {
  if (p.steps < 1 || p.steps > kMostLatticeSteps) {
    s.host.message("Sin Lattice needs 1 to " + intToText(kMostLatticeSteps) +
                       " grid steps [g], not " + intToText(p.steps),
                   "State of Confusion");
    return;
  }
  const LatticeProjection at(p);
  const int g = p.steps;
  Canvas& canvas = s.ImageSurface.canvas();
  const Point qEnd = at.base(0, g), pEnd = at.base(g, 0), origin = at.base(0, 0);
  canvas.moveTo(origin.x, origin.y);
  canvas.lineTo(qEnd.x, qEnd.y);
  for (int jp = 0; jp <= g; ++jp)
    drawPolyline(canvas, at.base(jp, 0), g + 1, [&](int jq) { return at.lifted(jp, jq); });
  canvas.moveTo(origin.x, origin.y);
  canvas.lineTo(pEnd.x, pEnd.y);
  for (int jq = 0; jq <= g; ++jq)
    drawPolyline(canvas, at.base(0, jq), g + 1, [&](int jp) { return at.lifted(jp, jq); });
}

}  // namespace vorlane
