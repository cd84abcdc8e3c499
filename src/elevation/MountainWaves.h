#pragma once

#include <array>
#include <vector>

#include "elevation/ExtendedSine.h"

namespace vorlane {

class Random;

// The plane waves whose sum is a fractal mountain (spectral synthesis): wave k has the
// frequency 3.14 * r^k / (W - 1), the amplitude frequency^(d - 2), a random offset and a
// random direction. Entries 1..16 make the heights.
struct MountainWaves {
  static constexpr int kWaves = 16;
  std::array<long double, kWaves + 1> frequency{}, amplitude{}, offset{}, cosAngle{}, sinAngle{};
};

// Draws the offsets and directions from `random`: for k = 0..16, u for the offset 6.28 * u,
// then u' for the angle 2 * u' + k.
MountainWaves makeMountainWaves(Random& random, long double r, long double d, int width);

// h = sum over k = 1..16 of [A(k) * sin(f(k) * (x * cos a(k) + y * sin a(k))) + o(k)].
template <typename Sine>
long double mountainHeightBy(const MountainWaves& w, long double x, long double y, Sine sine) {
  long double h = 0;
  for (int k = 1; k <= MountainWaves::kWaves; ++k)
    h += w.amplitude[k] * sine(w.frequency[k] * (x * w.cosAngle[k] + y * w.sinAngle[k])) +
         w.offset[k];
  return h;
}

inline long double mountainHeight(const MountainWaves& w, long double x, long double y) {
  return mountainHeightBy(w, x, y, extendedSine);
}

// The heights of rows 0..rows-1 (row j at the depth j * step) over columns 0..width-1, row
// after row. The rows are shared out among `threads` workers; each height is computed alone,
// so the result does not depend on how many.
std::vector<long double> mountainHeights(const MountainWaves& w, int width, int rows,
                                         long double step, int threads);

}  // namespace vorlane
