/*
 * Draws a ripple surface as a hidden-line profile. Rows lie 10 units apart in depth, and a point's
 * height is its depth over r plus shadowBump's value. A running shade level picks the lit or
 * shaded colour. A horizon kept per column lets through only points higher than all earlier rows
 * in that column.
 */
#include "elevation/Shadows.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/Session.h"

namespace vorlane {

std::optional<long double> shadowBump(const ShadowParams& p, long double rho) {
  const long double amplitude = (p.i < 0 ? -1 : 1) * static_cast<long double>(p.g);
  if (rho == 0) {
    if (p.cosine) return std::nullopt;
    return amplitude;  // sin(rho) / rho tends to 1
  }
  return amplitude * (p.cosine ? std::cos(rho) : std::sin(rho)) / rho;
}

void DrawShadowSurface(Session& s, const ShadowParams& p) {
  const int width = s.state.ImageWidth, height = s.state.ImageHeight;
  const int centre = div(height - 1, 2);
  // The cosine stops at about a seventh of the height in rows, the sine at a sixth.
  const int lastRow = div(height - 1, p.cosine ? 7 : 6);
  const Colour shaded = s.state.V1Color, lit = s.state.V2Color;
  std::vector<long double> horizon(static_cast<std::size_t>(std::max(width, 0)), 0.0L);
  Raster& picture = s.ImageSurface;
  for (int n = 0; n <= lastRow; ++n) {
    const long double y = 10.0L * n;
    const long double dy = y - centre;
    long double level = 0;
    for (int x = 0; x < width; ++x) {
      const long double dx = static_cast<long double>(x) - centre;
      const long double rho = std::sqrt(dx * dx + dy * dy) / p.h;
      const std::optional<long double> bump = shadowBump(p, rho);
      // The level falls by d on every column, whether or not there is a bump, and is raised to the
      // depth whenever a point is lit.
      level -= p.d;
      if (!bump) continue;
      const long double depth = y / p.r + *bump;
      Colour colour = shaded;
      if (!(depth < level)) {
        colour = lit;
        level = depth;
      }
      long double& seen = horizon[static_cast<std::size_t>(x)];
      // The horizon starts at 0, so depths of 0 or less are never drawn.
      if (!(depth > seen)) continue;
      seen = depth;
      // Each unit of depth moves the point up two picture rows: with centre 239, depth 10 lands on
      // row 458.
      const std::int64_t row = 2 * (static_cast<std::int64_t>(centre) - rnd(depth));
      if (row >= 0 && row < picture.height() && x < picture.width())
        picture.put(x, static_cast<int>(row), colour);
    }
  }
}

std::string shadowCaption(const ShadowParams& p) {
  return "Plot angle: " + intToText(p.g) + "  View angle: " + formatFixed(p.r, 2, 6) +
         (p.cosine ? "  Illum angle: " : "  Illumination angle: ") + formatFixed(p.d, 2, 6) +
         "  Magnification: " + intToText(p.h);
}

void DrawShadow(Session& s, const ShadowParams& p) {
  DrawShadowSurface(s, p);
  s.ImageSurface.canvas().textOut(10, 10, shadowCaption(p));
}

}  // namespace vorlane
