#pragma once

#include "fractals/MandelbrotJulia.h"

namespace vorlane {

// Iterates the Julia orbits of the constant p + iq from the starts (zx, ys[r]) for r in
// 0..count-1 and stores each outcome, identical to juliaOrbit for every pixel, but faster:
// several pixels share the floating-point unit and orbits that repeat exactly are finished
// without iterating.
void juliaColumn(long double zx, const long double* ys, int count, long double p, long double q,
                 int limit, PointOrbit* out);

}  // namespace vorlane
