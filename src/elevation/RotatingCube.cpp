/*
 * Spins a wireframe cube. CubeOrientation keeps a 3x3 matrix whose rows give a cube point's screen
 * x, y and z. turn() mixes two rows by a 1-degree rotation and re-orthonormalises them, and
 * corners() applies the matrix to the eight corners. RotatingCube erases the cube in Colors256
 * entry 0, turns it and redraws it in entry 150 until the ClickStopLoop ends.
 */
#include "elevation/RotatingCube.h"

#include <cmath>

#include "core/RenderFrame.h"
#include "core/Rounding.h"
#include "core/Session.h"
#include "elevation/BumpsState.h"

namespace vorlane {

namespace {

using Row = std::array<long double, 3>;

long double dot(const Row& a, const Row& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Row scaled(const Row& a, long double f) {
  return {a[0] * f, a[1] * f, a[2] * f};
}

Row minus(const Row& a, const Row& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

Row unit(const Row& a) {
  return scaled(a, 1 / std::sqrt(dot(a, a)));
}

Row cross(const Row& a, const Row& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// Draws the twelve edges: corners k and k ^ bit differ in one coordinate.
void drawEdges(Session& s, const std::array<CubeCorner, 8>& corners, Colour colour) {
  Canvas& canvas = s.ImageSurface.canvas();
  canvas.pen.colour = colour;
  canvas.brush.colour = colour;
  const auto at = [&](int k) {
    const CubeCorner& c = corners[static_cast<std::size_t>(k)];
    return Point{rnd(c.x) + 200, rnd(c.y) + 200};
  };
  for (int k = 0; k < 8; ++k)
    for (int bit = 1; bit < 8; bit <<= 1) {
      // Corner k draws only to corners that set a bit it lacks, so each edge is drawn once: corner
      // 0 draws to 1, 2 and 4, and corner 7 draws to none, twelve strokes in all.
      if ((k & bit) != 0) continue;
      const Point from = at(k), to = at(k | bit);
      canvas.moveTo(from.x, from.y);
      canvas.lineTo(to.x, to.y);
    }
}

}  // namespace

void CubeOrientation::turn(int axis) {
  const long double c = std::cos(kTurn), s = std::sin(kTurn);
  auto& [x, y, z] = rows_;
  // Both changed coordinates come from the values before the turn.
  if (axis == 0) {
    const Row y0 = y;
    // Axis 0 gives y = c y + s z and z = c z - s y.
    y = minus(scaled(y0, c), scaled(z, -s));
    z = minus(scaled(z, c), scaled(y0, s));
  } else if (axis == 1) {
    const Row x0 = x;
    x = minus(scaled(x0, c), scaled(z, s));
    z = minus(scaled(z, c), scaled(x0, -s));
  } else {
    // Any axis other than 0 or 1 turns about z.
    const Row x0 = x;
    x = minus(scaled(x0, c), scaled(y, -s));
    y = minus(scaled(y, c), scaled(x0, s));
  }
  orthonormalise();
}

void CubeOrientation::orthonormalise() {
  auto& [x, y, z] = rows_;
  x = unit(x);
  // y loses its part along x before being scaled to length 1, and z is rebuilt as x cross y.
  y = unit(minus(y, scaled(x, dot(x, y))));
  z = cross(x, y);
}

std::array<CubeCorner, 8> CubeOrientation::corners() const {
  std::array<CubeCorner, 8> out{};
  for (int k = 0; k < 8; ++k) {
    const Row corner{(k & 1) != 0 ? kHalfEdge : -kHalfEdge, (k & 2) != 0 ? kHalfEdge : -kHalfEdge,
                     (k & 4) != 0 ? kHalfEdge : -kHalfEdge};
    out[static_cast<std::size_t>(k)] = {dot(rows_[0], corner), dot(rows_[1], corner),
                                        dot(rows_[2], corner)};
  }
  return out;
}

long long RotatingCube(Session& s) {
  CubeOrientation cube;
  drawEdges(s, cube.corners(), s.state.Colors256.entry(0));
  ClickStopLoop loop(s);
  BumpsState& state = bumpsState(s);
  // Turning starts about x; CubeRotation is read afresh for each turn.
  state.CubeRotation = 0;
  long long turns = 0;
  do {
    // The loop tests for a click only after a turn, so at least one turn is made.
    drawEdges(s, cube.corners(), s.state.Colors256.entry(0));
    cube.turn(state.CubeRotation);
    ++turns;
    drawEdges(s, cube.corners(), s.state.Colors256.entry(150));
    s.host.setHiddenFX("FX: ");
    s.host.pictureChanged();
  } while (loop.keepGoing());
  return turns;
}

}  // namespace vorlane
