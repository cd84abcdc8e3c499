#include "fractals/PhoenixKernel.h"

#include <cstring>

namespace vorlane {

namespace {

// Rounds between looks for a repeating state, and the first distance between kept states.
constexpr int kLookRounds = 16;
constexpr int kFirstDistance = 128;

struct State {
  long double zx, zy, px, py, x2, y2;

  // One round as phoenixOrbit does it.
  void round(long double p, long double q) {
    x2 = zx * zx;
    y2 = zy * zy;
    const long double newZx = q * px + (x2 - y2 + p);
    const long double newZy = 2 * zx * zy + q * py;
    px = zx;
    py = zy;
    zx = newZx;
    zy = newZy;
  }

  // The next round depends on these four alone (the squares are taken afresh).
  bool sameValues(const State& o) const {
    return zx == o.zx && zy == o.zy && px == o.px && py == o.py;
  }
  bool sameBits(const State& o) const {
    return std::memcmp(&zx, &o.zx, 10) == 0 && std::memcmp(&zy, &o.zy, 10) == 0 &&
           std::memcmp(&px, &o.px, 10) == 0 && std::memcmp(&py, &o.py, 10) == 0;
  }
};

}  // namespace

// Brent's method: a state kept at doubling distances is compared with the current one every
// kLookRounds rounds. A state equal, bit for bit, to one kept earlier repeats from there on:
// every test since passed, and every later round (its squares and test included) depends on
// the state alone. At the limit the orbit stands a whole number of periods after some state
// of the cycle; at least one round is run, for the last squares.
PhoenixOrbit phoenixOrbitWithShortcut(long double zx, long double zy, long double p, long double q,
                                      int limit) {
  State s{zx, zy, 0, 0, 0, 0};
  State kept = s;
  int n = 0, keptAt = 0, distance = kFirstDistance, untilLook = kLookRounds;
  while (n < limit && 4 > s.x2 + s.y2) {
    s.round(p, q);
    ++n;
    if (--untilLook > 0) continue;
    untilLook = kLookRounds;
    if (s.sameValues(kept) && s.sameBits(kept) && n > keptAt && 4 > s.x2 + s.y2) {
      const int period = n - keptAt;
      int left = (limit - n) % period;
      if (left == 0) left = period;
      for (n = limit - left; n < limit; ++n) s.round(p, q);
      break;
    }
    if (n - keptAt >= distance) {
      kept = s;
      keptAt = n;
      if (distance < 0x40000000) distance *= 2;
    }
  }
  return {n, s.zx, s.zy, s.px, s.x2, s.y2};
}

}  // namespace vorlane
