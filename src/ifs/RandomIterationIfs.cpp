#include "ifs/RandomIterationIfs.h"

#include <array>

#include "core/Canvas.h"
#include "core/Rounding.h"
#include "core/Session.h"
#include "ifs/PointPlotter.h"

namespace vorlane {

namespace {

constexpr long long kPoints = 25000;

// Maps 0..3 of x' = a x + b y + e, y' = c x + d y + f, chosen by r against three increasing
// thresholds, then scale, offset, colour entry and title.
struct IfsTable {
  std::array<long double, 4> a, b, c, d, e, f;
  std::array<long double, 3> thresholds;
  int sx, ox, sy, oy;
  int colourEntry;
  const char* title;
};

constexpr IfsTable kFern{{0, 0.2L, -0.15L, 0.85L},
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

constexpr IfsTable kTree{{0, 0.1L, 0.42L, 0.42L},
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

constexpr IfsTable kSierpinskiWhat{{0.5L, 0.5L, 0.5L, 0},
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

constexpr IfsTable kSierpinskiWhen{{0.333L, 0.333L, 0.667L, 0},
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

// r exactly on a threshold keeps the map chosen before.
int nextMap(long double r, const std::array<long double, 3>& t, int previous) {
  if (r < t[0]) return 0;
  if (t[0] < r && r < t[1]) return 1;
  if (t[1] < r && r < t[2]) return 2;
  if (r > t[2]) return 3;
  return previous;
}

void drawTable(Session& s, const IfsTable& t) {
  PointPlotter plotter(s);
  const int hx = s.state.ImageWidth / 2, hy = s.state.ImageHeight / 2;
  const Colour colour = s.state.Colors16.entry(t.colourEntry);
  long double x = 0, y = 0;
  int k = 0;
  for (long long i = 0; i < kPoints; ++i) {
    k = nextMap(s.random.U(), t.thresholds, k);
    const long double xn = t.a[k] * x + t.b[k] * y + t.e[k];
    const long double yn = t.c[k] * x + t.d[k] * y + t.f[k];
    x = xn;
    y = yn;
    const int px = rnd(x * t.sx + t.ox), py = rnd(y * t.sy + t.oy);
    if (-hx <= px && px < hx && -hy <= py && py < hy) plotter.plot(hx + px, hy - py, colour);
    if (!plotter.carryOn()) break;
  }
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
