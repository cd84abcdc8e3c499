#include "ifs/BarnsleyFern.h"

#include <cmath>

#include "core/Canvas.h"
#include "core/Session.h"
#include "ifs/PointArithmetic.h"
#include "ifs/PointRun.h"

namespace vorlane {

namespace {

// x' = a x + b y + e, y' = c x + d y + f.
struct Map2D {
  SplitReal a, b, c, d, e, f;
};

const Map2D kFern2D[4] = {
    {0, 0, 0, 0.16L, 0, 0},
    {0.2L, -0.26L, 0.23L, 0.22L, 0, 0.2L},
    {-0.15L, 0.28L, 0.26L, 0.24L, 0, 0.2L},
    {0.85L, 0.04L, -0.04L, 0.85L, 0, 0.2L},
};

// Map 0 for r < 0.01, 1 for 0.01 < r < 0.08, 3 for r > 0.15, else 2 (r exactly 0.01
// included).
int fern2DMap(std::uint32_t seed, const MapThresholds& t) {
  if (t.t0.below(seed)) return 0;
  if (t.t0.above(seed) && t.t1.below(seed)) return 1;
  if (t.t2.above(seed)) return 3;
  return 2;
}

// x' = a x + b y + c z + tx, y' = d x + e y + f z + ty, z' = g x + h y + i z + tz.
struct Map3D {
  SplitReal a, b, c, tx, d, e, f, ty, g, h, i, tz;
};

const Map3D kFern3D[4] = {
    {0, 0, 0, 0, 0, 0.18L, 0, 0, 0, 0, 0, 0},
    {0.83L, 0, 0, 0, 0, 0.86L, 0.1L, 1.62L, 0, -0.12L, 0.84L, 0},
    {0.22L, -0.23L, 0, 0, 0.24L, 0.22L, 0, 0.82L, 0, 0, 0.32L, 0},
    {-0.22L, 0.23L, 0, 0, 0.24L, 0.22L, 0, 0.82L, 0, 0, 0.32L, 0},
};

// Map 0 for r < 0.01, 1 for r < 0.85, 2 for r <= 0.92, else 3.
int fern3DMap(std::uint32_t seed, const MapThresholds& t) {
  if (t.t0.below(seed)) return 0;
  if (t.t1.below(seed)) return 1;
  if (!t.t2.above(seed)) return 2;
  return 3;
}

constexpr long double kRadiansPerDegree = 0.0174533L;

// Where projected points may land: -halfX <= px < halfX and -halfY <= py < halfY, drawn at
// (halfX + px, halfY - py).
struct Bounds {
  int halfX, halfY;
};

struct Projection {
  long double cosA, cosB, cosG, sinA, sinB, sinG;
  explicit Projection(const ViewAngles& v)
      : cosA(std::cos(v.alpha * kRadiansPerDegree)),
        cosB(std::cos(v.beta * kRadiansPerDegree)),
        cosG(std::cos(v.gamma * kRadiansPerDegree)),
        sinA(std::sin(v.alpha * kRadiansPerDegree)),
        sinB(std::sin(v.beta * kRadiansPerDegree)),
        sinG(std::sin(v.gamma * kRadiansPerDegree)) {}
};

// One run of the 3D maps from the origin; false when a click stopped it.
bool fern3DPoints(PointRun& run, const FernPlacement& at, long long count, Colour colour,
                  const Projection& p, const Bounds& bounds) {
  const std::int64_t halfX = bounds.halfX, halfY = bounds.halfY;
  const MapThresholds thresholds(0.01L, 0.85L, 0.92L);
  long double x = 0, y = 0, z = 0;
  return run.points(count, [&](const PixelTarget& picture, Random& random) {
    const Map3D& m = kFern3D[fern3DMap(nextSeed(random), thresholds)];
    const long double xn = m.a.value() * x + m.b.value() * y + m.c.value() * z + m.tx.value();
    const long double yn = m.d.value() * x + m.e.value() * y + m.f.value() * z + m.ty.value();
    const long double zn = m.g.value() * x + m.h.value() * y + m.i.value() * z + m.tz.value();
    x = xn;
    y = yn;
    z = zn;
    const long double across = x * p.cosA + y * p.cosB + z * p.cosG;
    const long double up = x * p.sinA + y * p.sinB + z * p.sinG;
    const std::int64_t px = pixelRound(across * at.sx + at.ox);
    const std::int64_t py = pixelRound(up * at.sy + at.oy);
    if (-halfX <= px && px < halfX && -halfY <= py && py < halfY)
      picture.plot(halfX + px, halfY - py, colour);
  });
}

}  // namespace

void DrawFern2D(Session& s, const FernPlacement& at, long long count, Colour colour) {
  PointRun run(s);
  const std::int64_t h = s.state.ImageWidth / 2;
  const MapThresholds thresholds(0.01L, 0.08L, 0.15L);
  long double x = 0, y = 0;
  run.points(count, [&](const PixelTarget& picture, Random& random) {
    const Map2D& m = kFern2D[fern2DMap(nextSeed(random), thresholds)];
    const long double xn = m.a.value() * x + m.b.value() * y + m.e.value();
    const long double yn = m.c.value() * x + m.d.value() * y + m.f.value();
    x = xn;
    y = yn;
    const std::int64_t px = pixelRound(x * at.sx + at.ox), py = pixelRound(y * at.sy + at.oy);
    if (-h <= px && px < h && -h <= py && py < h) picture.plot(h + px, h - py, colour);
  });
}

void DrawFern3D(Session& s, const FernPlacement& at, long long count, Colour colour,
                const ViewAngles& view) {
  PointRun run(s);
  const int h = s.state.ImageWidth / 2;
  fern3DPoints(run, at, count, colour, Projection(view), {h, h});
}

void DrawFourViewFern(Session& s) {
  constexpr ViewAngles kViews[4] = {{30, 115, 25}, {45, 105, 70}, {15, 70, 20}, {95, 40, -30}};
  constexpr FernPlacement kPlacement{40, 50, 60, -180};
  PointRun run(s);
  const Bounds bounds{s.state.ImageWidth / 2, s.state.ImageHeight / 2};
  for (int k = 0; k < 4; ++k) {
    const Colour colour = s.state.Colors16.entry(k);
    if (!fern3DPoints(run, kPlacement, 25000, colour, Projection(kViews[k]), bounds)) break;
  }
  s.ImageSurface.canvas().textOut(10, 10, "3 D  Fern");
}

}  // namespace vorlane
