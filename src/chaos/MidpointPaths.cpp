/*
 * Builds random paths of 257 points by recursive midpoint displacement and draws them as chains of
 * line segments. The path builders draw the two end values from the twelve-uniform Gaussian sum,
 * with the seed applied to the first draw only. displaceBetweenEnds then runs MidpointDisplace
 * over 0 .. 256, starting at scale times ratio and multiplying the displacement by ratio = 2^-beta
 * at each level of halving. RandomMidpoint1D and RandomMidpoint2D turn the finished values into
 * pixel segments.
 */
#include "chaos/MidpointPaths.h"

#include <algorithm>
#include <cmath>

#include "chaos/ChaosDrawing.h"
#include "chaos/GaussianDraws.h"
#include "core/Canvas.h"
#include "core/Random.h"
#include "core/Rounding.h"
#include "core/Session.h"

namespace vorlane {

namespace {

// Constants of the two paths.
struct PathConstants {
  long double scale, beta, mean, dev;
};
// With beta = 0.87, the ratio is e^(-0.693147 × 0.87), about 0.547.
constexpr PathConstants kPath1D{80.0L, 0.87L, 0.0L, 1.0L};
constexpr PathConstants kPath2D{100.0L, 0.87L, 0.0L, 1.0L};
constexpr int kLast = 256;

// The path's values from its two ends.
void displaceBetweenEnds(Random& random, std::span<MidpointValues* const> values,
                         const PathConstants& path) {
  const long double ratio = midpointRatio(path.beta);
  // For the 1D path, index 128 is displaced by about 80 × 0.547 = 43.8, indices 64 and 192 by
  // about 24, and so on down the levels.
  MidpointDisplace(random, values, 0, kLast, path.scale * ratio, ratio);
}

void line(Canvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.moveTo(x1, y1);
  canvas.lineTo(x2, y2);
}

}  // namespace

long double midpointRatio(long double beta) {
  return std::exp(-0.693147L * beta);
}

void MidpointDisplace(Random& random, std::span<MidpointValues* const> values, int a, int b,
                      long double delta, long double ratio) {
  const int c = div(a + b, 2);
  // c equals a or b only when b - a ≤ 1. Because 0 .. 256 halves evenly, each index 1 .. 255 is
  // set exactly once.
  if (c == a || c == b) return;
  for (MidpointValues* v : values)
    (*v)[c] = delta * GaussSum12(random, 0, 0, 1) + ((*v)[a] + (*v)[b]) / 2;
  MidpointDisplace(random, values, a, c, delta * ratio, ratio);
  MidpointDisplace(random, values, c, b, delta * ratio, ratio);
}

MidpointValues midpointPath1D(Random& random, std::uint32_t seed) {
  const PathConstants& p = kPath1D;
  MidpointValues x{};
  // Only this first draw passes the seed. Every later draw passes 0, so it continues the
  // generator's sequence.
  x[0] = p.scale * GaussSum12(random, seed, p.mean, p.dev);
  x[kLast] = p.scale * GaussSum12(random, 0, p.mean, p.dev);
  MidpointValues* const values[] = {&x};
  displaceBetweenEnds(random, values, p);
  return x;
}

MidpointPath2D midpointPath2D(Random& random, std::uint32_t seed) {
  const PathConstants& p = kPath2D;
  MidpointPath2D path{};
  path.y[0] = p.scale * GaussSum12(random, seed, p.mean, p.dev);
  path.y[kLast] = p.scale * GaussSum12(random, 0, p.mean, p.dev);
  path.x[0] = p.scale * GaussSum12(random, seed, p.mean, p.dev);
  path.x[kLast] = p.scale * GaussSum12(random, 0, p.mean, p.dev);
  // Listing y before x means that at every midpoint, y's draw is taken before x's.
  MidpointValues* const values[] = {&path.y, &path.x};
  displaceBetweenEnds(random, values, p);
  return path;
}

void RandomMidpoint1D(Session& s, int seed) {
  s.random.reseed(s.host.clock());
  const int cy = div(s.state.ImageHeight - 1, 2);
  Canvas& canvas = pictureCanvas(s);
  line(canvas, 0, cy, s.state.ImageWidth - 1, cy);
  canvas.pen.colour = colourEntry256(s, std::clamp(div(seed, 255), 0, 255));
  canvas.pen.width = 1;
  // GaussSum12 writes a nonzero seed straight into the generator, replacing the clock seed set
  // just above. A seed of 0 keeps the clock sequence.
  const MidpointValues x = midpointPath1D(s.random, static_cast<std::uint32_t>(seed));
  // Each of the 256 segments spans 2 pixels, so the path runs from x = 80 to x = 592.
  for (int i = 0; i < kLast; ++i)
    line(canvas, 80 + 2 * i, cy - rnd(x[i]), 82 + 2 * i, cy - rnd(x[i + 1]));
}

void RandomMidpoint2D(Session& s, int seed) {
  const int w = s.state.ImageWidth, h = s.state.ImageHeight;
  const int cx = div(w, 2), cy = div(h, 2);
  Canvas& canvas = pictureCanvas(s);
  line(canvas, 3, cy, w - 3, cy);
  line(canvas, cx, 0, cx, h - 1);
  canvas.pen.width = 1;
  // No reseed here: with seed 0, the path continues from wherever the shared generator was left.
  const MidpointPath2D path = midpointPath2D(s.random, static_cast<std::uint32_t>(seed));
  for (int i = 0; i < kLast; ++i) {
    // div(i, 255) is 0 for i < 255 and 1 for i = 255, so only the last segment takes entry 1.
    canvas.pen.colour = colourEntry256(s, div(i, 255));
    line(canvas, cx + rnd(path.x[i]), cy - rnd(path.y[i]), cx + rnd(path.x[i + 1]),
         cy - rnd(path.y[i + 1]));
  }
}

}  // namespace vorlane
