/*
 * Stipples shadows onto the picture. Each shape is scanned column by column over its bounding box
 * clipped to the picture, with one ShapeSteps step per column, and each pixel is set or left by
 * random draws. The ellipse's dots thicken toward the right; the triangle keeps pixels between two
 * limits that close in column by column.
 */
#include "shapes/Shadows.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "core/Rounding.h"
#include "core/Session.h"
#include "shapes/ShapeSteps.h"

namespace vorlane {

namespace {

// Widest horizontal radius worth computing: far beyond any picture.
constexpr std::int64_t kWidestRadius = std::int64_t{1} << 31;

// The default span is empty, since to lies below from.
struct Span {
  std::int64_t from = 0;
  std::int64_t to = -1;  // included
};

// A range wholly off the picture gives to below from, so the loops run zero times.
Span clipped(std::int64_t from, std::int64_t to, int size) {
  return {std::max<std::int64_t>(from, 0), std::min<std::int64_t>(to, size - 1)};
}

// A random integer below n; below 0 (or 0) it is 0.
std::int64_t below(Random& random, std::int64_t n) {
  if (n <= 0) return 0;
  return random.R(static_cast<std::uint32_t>(std::min<std::int64_t>(n, UINT32_MAX)));
}

}  // namespace

void ShadowEllipse(Session& s, ShapeSteps& steps, WorldPoint centre, std::int64_t radius,
                   long double stretch, Colour colour) {
  // !(stretch > 0) also turns away a NaN stretch.
  if (radius < 1 || !(stretch > 0)) return;
  const long double rx = std::min<long double>(radius / stretch, kWidestRadius);
  const std::int64_t halfWidth = roundHalfEven(rx);
  // For radius 40 and stretch 1, halfWidth is 40 and divisor 1600.
  const std::int64_t divisor = roundHalfEven(rx * rx);
  if (halfWidth < 0 || divisor <= 0) return;
  const Point c = worldToPixel(centre, s.state.ImageWidth, s.state.ImageHeight);
  Raster& picture = s.ImageSurface;
  const Span columns = clipped(c.x - halfWidth, c.x + halfWidth, picture.width());
  const Span rows = clipped(c.y - radius, c.y + radius, picture.height());
  // Squares are taken in 128 bits so that wide radii cannot overflow.
  const auto r2 = static_cast<__int128>(radius) * radius;
  // A dot needs a draw below dx + 20 out of 25205/radius values. For radius 40 that is 630 values,
  // so columns 20 or more left of centre get none and the rightmost column gets about 60 in 630.
  const auto dotRange = static_cast<std::uint32_t>(25205 / radius);
  Canvas& canvas = picture.canvas();
  for (std::int64_t x = columns.from; x <= columns.to; ++x) {
    if (!steps.step()) break;
    const std::int64_t dx = x - c.x;
    // m is the squared half-height of the ellipse at this column; with stretch 1 it is r² - dx²,
    // so at r 40, dx 30 only rows within 26 of the centre qualify.
    const __int128 m = r2 - (static_cast<__int128>(dx) * r2 * dx) / divisor;
    for (std::int64_t y = rows.from; y <= rows.to; ++y) {
      // One draw is taken per clipped pixel, inside the ellipse or not.
      const std::int64_t k = s.random.R(dotRange);
      const std::int64_t dy = y - c.y;
      if (static_cast<__int128>(dy) * dy <= m && k < dx + 20)
        canvas.setPixel(static_cast<int>(x), static_cast<int>(y), colour);
    }
  }
  s.host.pictureChanged();
}

void ShadowTriangle(Session& s, ShapeSteps& steps, Point p0, Point p1, Point p2, Colour colour) {
  using Pair = std::pair<std::int64_t, std::int64_t>;
  const std::array<std::int64_t, 3> xs{p0.x, p1.x, p2.x};
  const std::array<Pair, 3> xPairs{Pair{p0.x, p1.x}, Pair{p1.x, p2.x}, Pair{p0.x, p2.x}};
  const std::array<Pair, 3> yPairs{Pair{p0.y, p1.y}, Pair{p1.y, p2.y}, Pair{p0.y, p2.y}};
  const auto width = [&](int i) { return std::llabs(xPairs[i].first - xPairs[i].second); };
  const auto height = [&](int i) { return std::llabs(yPairs[i].first - yPairs[i].second); };
  int narrow = 0, wide = 0, tall = 0;
  for (int i = 1; i < 3; ++i) {
    if (width(i) < width(narrow)) narrow = i;
    if (width(i) > width(wide)) wide = i;
    if (height(i) > height(tall)) tall = i;
  }
  std::int64_t xa = xs[narrow], xb = xs[wide];
  if (xa > xb) std::swap(xa, xb);
  const auto [ra, rb] = std::minmax(yPairs[tall].first, yPairs[tall].second);
  const auto [low, high] = std::minmax(yPairs[narrow].first, yPairs[narrow].second);
  // Integer division; the same column at both ends gives no slope.
  const std::int64_t step = xb == xa ? 0 : (high - low) / (xb - xa);

  s.random.reseed(s.host.clock());
  Raster& picture = s.ImageSurface;
  const Span columns = clipped(xa, xb, picture.width());
  const Span rows = clipped(ra, rb, picture.height());
  Canvas& canvas = picture.canvas();
  for (std::int64_t x = columns.from; x <= columns.to; ++x) {
    if (!steps.step()) break;
    // The limits as the columns before this one left them.
    const std::int64_t lim = x == xa ? xb : xb - (x - 1);
    const std::int64_t yLow = low + (x - xa) * step;
    const std::int64_t yHigh = high - (x - xa) * step;
    for (std::int64_t y = rows.from; y <= rows.to; ++y) {
      Random& r = s.random;
      // The four draws short-circuit, so a pixel takes one to four draws depending on which tests
      // pass.
      if (below(r, x) < lim && below(r, y) < y / 4 && below(r, y) > yLow && below(r, y) < yHigh)
        canvas.setPixel(static_cast<int>(x), static_cast<int>(y), colour);
    }
  }
  s.host.pictureChanged();
}

}  // namespace vorlane
