#pragma once

namespace vorlane {

struct Session;

// The wire net of z(p, q) = p q (p - q) + 180 over p, q from -4 to 5, seen obliquely from
// the picture point (380, 400).
struct LatticeParams {
  int steps = 16;  // g: grid steps along each axis
  int cell = 8;    // h: cell size
  int tiltI = 30;  // i: first tilt angle, degrees
  int tiltK = 30;  // k: second tilt angle, degrees
};

// The most grid steps a lattice draws: (steps + 1)^2 strokes each way.
inline constexpr int kMostLatticeSteps = 1000;

// Draws the net with the canvas pen. Steps outside 1..kMostLatticeSteps are reported and
// nothing is drawn.
void DrawSineLattice(Session& s, const LatticeParams& p);

}  // namespace vorlane
