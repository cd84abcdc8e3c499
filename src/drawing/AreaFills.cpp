#include "drawing/AreaFills.h"

#include <algorithm>
#include <cstdint>

#include "core/Rounding.h"
#include "core/Session.h"

namespace vorlane {

namespace {

// R(k) of a count computed from a real: rounded, and at least 0 (a negative density draws
// as R(0) = 0).
std::uint32_t drawCount(long double k) {
  return static_cast<std::uint32_t>(std::max(rnd(k), 0));
}

}  // namespace

void TextureFill(Session& s, Point p0, Point p1, long double density) {
  if (p1.y < p0.y || p1.x < p0.x) return;
  const ProgramState& st = s.state;
  Canvas& c = s.ImageSurface.canvas();
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(p1.y) - p0.y);
  const long double n = static_cast<long double>(span) + 1;
  const long double step = 255 / n;
  const std::uint32_t dots = drawCount(step * density);
  const std::uint32_t crosses = drawCount(density / 8 * step);
  // A pixel one outside the picture still marks its neighbour on it; pixels further out
  // change nothing, so their draws are left out.
  const int top = std::max(p0.y, -1), bottom = std::min(p1.y, s.ImageSurface.height());
  const int left = std::max(p0.x, -1), right = std::min(p1.x, s.ImageSurface.width());
  Random& r = s.random;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      if (r.R(dots) >= r.R(span)) c.setPixel(x, y, st.V1Color);
      if (r.R(crosses) >= r.R(span)) {
        c.setPixel(x + 1, y, st.V2Color);
        c.setPixel(x, y + 1, st.V2Color);
        c.setPixel(x - 1, y, st.V2Color);
        c.setPixel(x, y - 1, st.V2Color);
        c.setPixel(x, y, st.V3Color);
      }
      if (r.R(dots) >= r.R(span)) c.setPixel(x, y, st.V4Color);
    }
  }
  s.host.pictureChanged();
}

void GradientFill(Session& s, Point p0, Point p1) {
  if (p1.y < p0.y) return;
  Canvas& c = s.ImageSurface.canvas();
  const long double n = static_cast<long double>(static_cast<std::int64_t>(p1.y) - p0.y) + 1;
  const long double step = 255 / n;
  long double t = 0;
  int y = p0.y;
  // Rows above the picture only advance the colour.
  if (y < 0) {
    t = step * -static_cast<long double>(y);
    y = 0;
  }
  const int last = std::min(p1.y, s.ImageSurface.height() - 1);
  for (; y <= last; ++y) {
    c.pen.colour = s.state.Colors256.entry(std::clamp(rnd(t), 0, 255));
    c.moveTo(p0.x, y);
    c.lineTo(p1.x, y);
    t += step;
  }
  s.host.pictureChanged();
}

}  // namespace vorlane
