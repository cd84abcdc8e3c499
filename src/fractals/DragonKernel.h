#pragma once

#include "fractals/MandelbrotJulia.h"

namespace vorlane {

// One round of Dragon Sets, z <- c z (1 - z) with c = x + iy, as defined.
inline void dragonSetRound(long double& zx, long double& zy, long double x, long double y) {
  const long double a = (zy - zx) * (zx + zy) + zx;
  const long double c = 2 * zx * zy - zy;
  zx = x * a + y * c;
  zy = y * a - x * c;
}

// One round of Dragon Points with the constant p + iq: the squares, then the next iterate.
inline void dragonPointRound(long double& zx, long double& zy, long double& x2, long double& y2,
                             long double p, long double q) {
  x2 = zx * zx;
  y2 = zy * zy;
  const long double e = y2 - x2;
  const long double f = 2 * zx * zy;
  const long double newZy = (e + zx) * q - (f - zy) * p;
  const long double newZx = (e + zx) * p + (f - zy) * q;
  zx = newZx;
  zy = newZy;
}

// The Dragon Sets orbits of the constants (x, ys[r]) and the Dragon Points orbits of p + iq
// from (zx, ys[r]), for r in 0..count-1, each outcome identical to dragonSetOrbit or
// dragonPointOrbit, but faster: two pixels share the floating-point unit and orbits that
// repeat exactly are finished without iterating.
void dragonSetColumn(long double x, const long double* ys, int count, int limit,
                     MandelbrotOrbit* out);
void dragonPointColumn(long double zx, const long double* ys, int count, long double p,
                       long double q, int limit, PointOrbit* out);

}  // namespace vorlane
