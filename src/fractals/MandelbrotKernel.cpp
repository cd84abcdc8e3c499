#include "fractals/MandelbrotKernel.h"

namespace vorlane {

void mandelbrotColumn(long double x, const long double* ys, int count, int limit,
                      MandelbrotOrbit* out) {
  for (int r = 0; r < count; ++r) out[r] = mandelbrotOrbit(x, ys[r], limit);
}

}  // namespace vorlane
