/*
 * Draws four fixed random-iteration systems through one routine. Each table holds the
 * coefficients, thresholds, scale, offset, colour and title. drawTable iterates the point from (0,
 * 0) for 25 000 steps under a PointRun, choosing a map at each step from the session's seed and
 * plotting the rounded, centred point. The shared generator advances once per point, so a picture
 * depends on the generator's state before the call.
 */
#include "ifs/RandomIterationIfs.h"

#include <array>

#include "core/Canvas.h"
#include "core/Session.h"
#include "ifs/PointArithmetic.h"
#include "ifs/PointRun.h"

namespace vorlane {

namespace {

constexpr long long kPoints = 25000;

// Maps 0..3 of x' = a x + b y + e, y' = c x + d y + f, chosen by r against three increasing
// thresholds, then scale, offset, colour entry and title.
struct IfsTable {
  std::array<SplitReal, 4> a, b, c, d, e, f;
  std::array<long double, 3> thresholds;
  int sx, ox, sy, oy;
  int colourEntry;
  const char* title;
};

// Map 0 is used only for r < 0.01, and r > 0.15 picks map 3, about 85% of the draws: seed 2^31
// gives r = 0.5 and map 3.
const IfsTable kFern{{0, 0.2L, -0.15L, 0.85L},
                     {0, -0.26L, 0.28L, 0.04L},
                     {0, 0.23L, 0.26L, -0.04L},
                     {0.16L, 0.22L, 0.24L, 0.85L},
                     {0, 0, 0, 0},
                     {0, 0.2L, 0.2L, 0.2L},
                     {0.01L, 0.08L, 0.15L},
                     300,
                     -50,
                     300,
                     -180,
                     10,
                     "Fern"};

const IfsTable kTree{{0, 0.1L, 0.42L, 0.42L},
                     {0, 0, -0.42L, 0.42L},
                     {0, 0, 0.42L, -0.42L},
                     {0.5L, 0.1L, 0.42L, 0.42L},
                     {0, 0, 0, 0},
                     {0, 0.2L, 0.2L, 0.2L},
                     {0.05L, 0.2L, 0.6L},
                     750,
                     0,
                     750,
                     -160,
                     13,
                     "Tree"};

// With t2 = 1.0 no seed ever lies above it, so map 3 is never chosen and its zero row is unused;
// maps 0 to 2 each take about a third of the draws.
const IfsTable kSierpinskiWhat{{0.5L, 0.5L, 0.5L, 0},
                               {0, 0, 0, 0},
                               {0, 0, 0, 0},
                               {0.5L, 0.5L, 0.5L, 0},
                               {0, 1.0L, 0.5L, 0},
                               {0, 0, 0.5L, 0},
                               {0.33L, 0.66L, 1.0L},
                               200,
                               -200,
                               200,
                               -160,
                               12,
                               "Sierpinski"};

const IfsTable kSierpinskiWhen{{0.333L, 0.333L, 0.667L, 0},
                               {0, 0, 0, 0},
                               {0, 0, 0, 0},
                               {0.333L, 0.333L, 0.667L, 0},
                               {0, 1.0L, 0.5L, 0},
                               {0, 0, 0.5L, 0},
                               {0.33L, 0.66L, 1.0L},
                               120,
                               -100,
                               140,
                               -160,
                               14,
                               "Sierpinski"};

// Map 0 for r < t0, 1 for t0 < r < t1, 2 for t1 < r < t2, 3 for r > t2; r exactly on a
// threshold keeps the map chosen before.
int nextMap(std::uint32_t seed, const MapThresholds& t, int previous) {
  if (t.t0.below(seed)) return 0;
  if (t.t0.above(seed) && t.t1.below(seed)) return 1;
  if (t.t1.above(seed) && t.t2.below(seed)) return 2;
  if (t.t2.above(seed)) return 3;
  return previous;
}

void drawTable(Session& s, const IfsTable& t) {
  PointRun run(s);
  // Points are kept only inside a window of the state's image size centred on pixel (hx, hy); this
  // test comes before the picture's own bounds check.
  const std::int64_t hx = s.state.ImageWidth / 2, hy = s.state.ImageHeight / 2;
  const Colour colour = s.state.Colors16.entry(t.colourEntry);
  const MapThresholds thresholds(t.thresholds[0], t.thresholds[1], t.thresholds[2]);
  long double x = 0, y = 0;
  int k = 0;
  run.points(kPoints, [&](const PixelTarget& picture, Random& random) {
    // k starts at 0, which nextMap keeps if the first draw falls exactly on a threshold.
    k = nextMap(nextSeed(random), thresholds, k);
    const long double xn = t.a[k].value() * x + t.b[k].value() * y + t.e[k].value();
    const long double yn = t.c[k].value() * x + t.d[k].value() * y + t.f[k].value();
    x = xn;
    y = yn;
    // World y grows upward, so it is subtracted from hy; for the fern, y = 1 gives py = 300 - 180
    // = 120, drawn on row hy - 120.
    const std::int64_t px = pixelRound(x * t.sx + t.ox), py = pixelRound(y * t.sy + t.oy);
    if (-hx <= px && px < hx && -hy <= py && py < hy) picture.plot(hx + px, hy - py, colour);
  });
  // The title is written even when a click stopped the run early, since the result of points is
  // not checked.
  s.ImageSurface.canvas().textOut(10, 10, t.title);
}

}  // namespace

void IteratedFern(Session& s) {
  drawTable(s, kFern);
}

void IteratedTree(Session& s) {
  drawTable(s, kTree);
}

void IteratedSierpinskiWhat(Session& s) {
  drawTable(s, kSierpinskiWhat);
}

void IteratedSierpinskiWhen(Session& s) {
  drawTable(s, kSierpinskiWhen);
}

}  // namespace vorlane
