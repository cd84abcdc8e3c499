#include "fractals/MandelbrotKernel.h"

#include <algorithm>
#include <cmath>

namespace vorlane {

namespace {

// Rounds between looks for a repeating orbit; the escape test still runs every round.
constexpr int kBlock = 16;

struct State {
  long double zx, zy, x2, y2;
};

// The whole state, the signs of zeros included (they can steer later rounds on the axis).
bool sameState(const State& a, const State& b) {
  return a.zx == b.zx && a.zy == b.zy && a.x2 == b.x2 && a.y2 == b.y2 &&
         std::signbit(a.zx) == std::signbit(b.zx) && std::signbit(a.zy) == std::signbit(b.zy);
}

inline void round(State& z, long double x, long double y) {
  z.x2 = z.zx * z.zx;
  z.y2 = z.zy * z.zy;
  z.zy = 2 * z.zx * z.zy + y;
  z.zx = z.x2 - z.y2 + x;
}

// The Mandelbrot loop with a look for an orbit that repeats exactly (Brent's method: the
// state is kept at growing distances and compared at block ends). A repeated state can never
// escape, and the state at the limit is the one `(limit - n) mod period` rounds further on.
MandelbrotOrbit orbit(long double x, long double y, int limit) {
  State z{0, 0, 0, 0};
  int n = 1;
  State kept = z;
  int keptAt = n;
  int distance = kBlock;
  while (n < limit) {
    const int stop = n + std::min(kBlock, limit - n);
    while (n < stop && 4 > z.x2 + z.y2) {
      round(z, x, y);
      ++n;
    }
    if (n < stop || n >= limit) break;  // escaped, or at the limit
    if (sameState(z, kept)) {
      for (int left = (limit - n) % (n - keptAt); left > 0; --left) round(z, x, y);
      n = limit;
      break;
    }
    if (n - keptAt >= distance) {
      kept = z;
      keptAt = n;
      distance *= 2;
    }
  }
  return {n, z.zx, z.zy};
}

}  // namespace

void mandelbrotColumn(long double x, const long double* ys, int count, int limit,
                      MandelbrotOrbit* out) {
  for (int r = 0; r < count; ++r) out[r] = orbit(x, ys[r], limit);
}

}  // namespace vorlane
