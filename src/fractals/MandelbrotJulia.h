#pragma once

namespace vorlane {

struct Session;

// Outcome of one Mandelbrot pixel: count n (1..limit, limit: did not escape) and the final
// iterate.
struct MandelbrotOrbit {
  int n;
  long double zx, zy;
};
// The Mandelbrot iteration of the constant (x, y) exactly as defined, round by round.
MandelbrotOrbit mandelbrotOrbit(long double x, long double y, int limit);

// Outcome of one point-generator pixel: count n (0..limit), final iterate and the squares
// stored in the last round.
struct PointOrbit {
  int n;
  long double zx, zy, x2, y2;
};
PointOrbit juliaOrbit(long double zx, long double zy, long double p, long double q, int limit);

// "&Mandelbrot Sets " and "&Julia Points", and their "Make 3D Elevations" toggles.
void MandelbrotSetsClick(Session& s);
void JuliaPointsClick(Session& s);
void MandelbrotSets3DClick(Session& s);
void JuliaPoints3DClick(Session& s);

// The control that holds the state of the panel behind the Mandelbrot run buttons: checked
// while either elevation toggle is on (active-caption colour), else button face.
inline constexpr const char* kMandel3DPanel = "Mandel3DPanel";

}  // namespace vorlane
