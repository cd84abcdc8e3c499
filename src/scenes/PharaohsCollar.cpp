#include "scenes/PharaohsCollar.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "core/Canvas.h"
#include "core/Raster.h"
#include "core/Rounding.h"
#include "core/Session.h"
#include "shapes/ShapeSteps.h"

namespace vorlane {

namespace {

// The inversion: centre (0, -220) and constant k, y growing downwards around pixel (320, 240).
constexpr long double kCentreY = -220;
constexpr long double kInversion = 400000;
constexpr long double kFarOff = 1e9L;  // images farther out miss any picture
constexpr int kRows = 16;
constexpr int kRowColours = 14;

void drawDiscsAndBeads(Session& s) {
  Canvas& canvas = s.ImageSurface.canvas();
  const auto entry = [&](int i) { return s.state.Colors16.entry(i); };
  const auto penAndBrush = [&](int i) { canvas.pen.colour = canvas.brush.colour = entry(i); };
  canvas.brush.style = BrushStyle::Solid;
  canvas.brush.colour = entry(14);
  canvas.ellipse(100, 20, 540, 460);
  canvas.brush.colour = entry(15);
  canvas.ellipse(180, 20, 460, 300);
  penAndBrush(0);
  canvas.ellipse(271, 362, 369, 460);
  penAndBrush(1);
  canvas.ellipse(154, 324, 240, 410);
  canvas.ellipse(400, 324, 486, 410);
  penAndBrush(2);
  canvas.ellipse(104, 248, 169, 312);
  canvas.ellipse(472, 248, 536, 312);
}

// A circle of the collar, before the inversion: radius, centre y, centre x (also drawn at -x).
struct Bead {
  long double radius, y, x;
};

// The thirteen circles of row i, between the lines y = a and y = b; n is half their distance.
std::array<Bead, 13> rowBeads(int i, long double a, long double b, long double n) {
  const long double o = n * std::sqrt(2.0L);
  const long double x = i * o;
  const long double half = x + o / 2;
  return {{{n, a + n, x},
           {n / 2, a + n / 2, x},
           {n / 2, b - n / 2, x},
           {n / 4, a + 3 * n / 4, half},
           {n / 4, b - 3 * n / 4, half},
           {n / 8, a + n / 8, half},
           {n / 8, b - n / 8, half},
           {n / 12, a + 5 * n / 12, half},
           {n / 12, b - 5 * n / 12, half},
           {n / 10, a + 0.3L * n, x + 0.4L * o},
           {n / 10, a + 0.3L * n, x + 0.6L * o},
           {n / 10, b - 0.3L * n, x + 0.4L * o},
           {n / 10, b - 0.3L * n, x + 0.6L * o}}};
}

// Sets the image of (x, y) under the inversion; the centre itself has none.
void setInverted(Canvas& canvas, long double x, long double y, Colour c) {
  const long double dx = x, dy = y - kCentreY;
  const long double d2 = dx * dx + dy * dy;
  if (!(d2 > 0)) return;
  const long double f = kInversion / d2;
  const long double ix = f * dx, iy = kCentreY + f * dy;
  if (!(std::fabs(ix) < kFarOff && std::fabs(iy) < kFarOff)) return;
  const std::int64_t px = 320 + roundHalfEven(ix);
  const std::int64_t py = 240 + roundHalfEven(iy);
  if (px >= 0 && py >= 0 && px < canvas.raster().width() && py < canvas.raster().height())
    canvas.setPixel(static_cast<int>(px), static_cast<int>(py), c);
}

void drawInvertedCircle(Canvas& canvas, long double cx, long double cy, long double radius,
                        Colour c) {
  midpointCircle(rnd(radius), [&](int x, int y) { setInverted(canvas, cx + x, cy + y, c); });
}

}  // namespace

void midpointCircle(int r, const std::function<void(int x, int y)>& point) {
  if (r < 0) return;
  const auto four = [&](long long x, long long y) {
    point(static_cast<int>(x), static_cast<int>(y));
    point(static_cast<int>(-x), static_cast<int>(y));
    point(static_cast<int>(x), static_cast<int>(-y));
    point(static_cast<int>(-x), static_cast<int>(-y));
  };
  const long long r2 = static_cast<long long>(r) * r;
  long long x = 0, y = r;
  long long dx = 0, dy = 2 * r2 * y;
  // Region 1: the slope is below 1; x steps, y follows. Decisions kept times 4.
  long long d = 4 * r2 - 4 * r2 * r + r2;
  while (dx < dy) {
    four(x, y);
    ++x;
    dx += 2 * r2;
    if (d < 0) {
      d += 4 * (dx + r2);
    } else {
      --y;
      dy -= 2 * r2;
      d += 4 * (dx - dy + r2);
    }
  }
  // Region 2: y steps, x follows. Decision kept times 4.
  d = r2 * (2 * x + 1) * (2 * x + 1) + 4 * r2 * (y - 1) * (y - 1) - 4 * r2 * r2;
  while (y >= 0) {
    four(x, y);
    --y;
    dy -= 2 * r2;
    if (d > 0) {
      d += 4 * (r2 - dy);
    } else {
      ++x;
      dx += 2 * r2;
      d += 4 * (dx - dy + r2);
    }
  }
}

void PharaohsCollar(Session& s) {
  drawDiscsAndBeads(s);
  const long double a = kInversion / 440 + kCentreY;
  const long double b = kInversion / 280 + kCentreY;
  const long double n = (b - a) / 2;
  ShapeSteps steps(s, 8);
  Canvas& canvas = s.ImageSurface.canvas();
  for (int i = 0; i < kRows; ++i) {
    const Colour c = s.state.Colors16.entry(i % kRowColours);
    for (const Bead& bead : rowBeads(i, a, b, n)) {
      drawInvertedCircle(canvas, bead.x, bead.y, bead.radius, c);
      drawInvertedCircle(canvas, -bead.x, bead.y, bead.radius, c);
      if (!steps.step()) return;
    }
  }
  s.host.pictureChanged();
}

}  // namespace vorlane
