#pragma once

#include "fractals/MandelbrotJulia.h"

namespace vorlane {

// Iterates the Mandelbrot constants (x, ys[r]) for r in 0..count-1 and stores each outcome,
// identical to mandelbrotOrbit for every pixel, but faster: several pixels share the
// floating-point unit and orbits that repeat exactly are finished without iterating.
void mandelbrotColumn(long double x, const long double* ys, int count, int limit,
                      MandelbrotOrbit* out);

}  // namespace vorlane
