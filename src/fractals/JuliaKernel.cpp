/*
 * Julia iteration for one column of pixels: juliaRound is the one-pixel step, and PointColumn<3>
 * runs the column with it and runJuliaRounds.
 */
#include "fractals/JuliaKernel.h"

#include "fractals/JuliaLanes.h"
#include "fractals/PointColumn.h"

namespace vorlane {

namespace {

// t uses the old zx and zy before either is overwritten; for example zx = zy = 1 and p = q = 0
// give x2 = y2 = 1, zy = 2 and zx = 0.
void juliaRound(long double& zx, long double& zy, long double& x2, long double& y2, long double p,
                long double q) {
  const long double t = 2 * zx * zy;
  x2 = zx * zx;
  y2 = zy * zy;
  zy = t + q;
  zx = x2 - y2 + p;
}

}  // namespace

void juliaColumn(long double zx, const long double* ys, int count, long double p, long double q,
                 int limit, PointOrbit* out) {
  PointColumn<3>(zx, ys, count, p, q, limit, out, runJuliaRounds, juliaRound).run();
}

}  // namespace vorlane
