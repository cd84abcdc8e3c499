#pragma once

namespace vorlane {

struct Session;

// Outcome of a phoenix pixel: count n (0..limit), final iterate, the real part of the
// iterate before it and the squares of the last round.
struct PhoenixOrbit {
  int n;
  long double zx, zy, px, x2, y2;
};
// z(n+1) = z(n)^2 + p + q z(n-1) from the start (zx, zy), the previous iterate starting at 0.
PhoenixOrbit phoenixOrbit(long double zx, long double zy, long double p, long double q, int limit);

// "&Phoenix  Sets " and "Phoeni&x Points".
void PhoenixSetsClick(Session& s);
void PhoenixPointsClick(Session& s);

}  // namespace vorlane
