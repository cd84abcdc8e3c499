#include "fractals/PhoenixKernel.h"

#include <cstring>

namespace vorlane {

namespace {

// Rounds between looks for a repeating state, and the first distance between kept states.
constexpr int kLookRounds = 16;
constexpr int kFirstDistance = 128;

bool sameBits(long double a, long double b) {
  return std::memcmp(&a, &b, 10) == 0;
}

// The state kept for the look (iterate and previous iterate: the next round depends on these
// alone), out of the way of the rounds' registers.
struct Kept {
  long double zx, zy, px, py;
  int at = 0;
  int distance = kFirstDistance;

  bool sameValues(long double zx_, long double zy_, long double px_, long double py_) const {
    return zx_ == zx && zy_ == zy && px_ == px && py_ == py;
  }
  // The look at count n: true when the state repeats the kept one, bit for bit; keeps the
  // state when the distance from the kept one has been reached.
  [[gnu::noinline]] bool repeats(long double zx_, long double zy_, long double px_, long double py_,
                                 int n) {
    if (sameBits(zx_, zx) && sameBits(zy_, zy) && sameBits(px_, px) && sameBits(py_, py))
      return true;
    if (n - at >= distance) {
      zx = zx_;
      zy = zy_;
      px = px_;
      py = py_;
      at = n;
      if (distance < 0x40000000) distance *= 2;
    }
    return false;
  }
};

}  // namespace

// One round as phoenixOrbit does it.
#define VORLANE_PHOENIX_ROUND                         \
  {                                                   \
    x2 = zx * zx;                                     \
    y2 = zy * zy;                                     \
    const long double newZx = q * px + (x2 - y2 + p); \
    const long double newZy = 2 * zx * zy + q * py;   \
    px = zx;                                          \
    py = zy;                                          \
    zx = newZx;                                       \
    zy = newZy;                                       \
  }

// Brent's method: a state kept at doubling distances is compared with the current one every
// kLookRounds rounds. A state equal, bit for bit, to one kept earlier repeats from there on:
// every test since passed, and every later round (its squares and test included) depends on
// the state alone. At the limit the orbit stands a whole number of periods after some state
// of the cycle; at least one round is run, for the last squares.
PhoenixOrbit phoenixOrbitWithShortcut(long double zx, long double zy, long double p, long double q,
                                      int limit) {
  long double px = 0, py = 0, x2 = 0, y2 = 0;
  Kept kept{zx, zy, 0, 0};
  int n = 0;
  while (n < limit && 4 > x2 + y2) {
    const int until = n + kLookRounds;
    while (n < limit && n < until && 4 > x2 + y2) {
      VORLANE_PHOENIX_ROUND
      ++n;
    }
    if (n != until || !(4 > x2 + y2)) continue;
    if (!kept.sameValues(zx, zy, px, py) && n - kept.at < kept.distance) continue;
    if (!kept.repeats(zx, zy, px, py, n)) continue;
    const int period = n - kept.at;
    int left = (limit - n) % period;
    if (left == 0) left = period;
    for (n = limit - left; n < limit; ++n) VORLANE_PHOENIX_ROUND
    break;
  }
  return {n, zx, zy, px, x2, y2};
}

#undef VORLANE_PHOENIX_ROUND

}  // namespace vorlane
