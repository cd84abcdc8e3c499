#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/Geometry.h"

namespace vorlane {

// A point of the vista's world: origin at the picture's centre, y upwards. Wide enough that
// the arithmetic of points far off the picture cannot overflow.
struct WorldPoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
  friend bool operator==(const WorldPoint&, const WorldPoint&) = default;
};

// The pixel of a world point on a picture of the given size, clamped to the range of Point.
inline Point worldToPixel(WorldPoint p, int width, int height) {
  const auto clampInt = [](std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
  };
  return {clampInt(p.x + width / 2), clampInt(height / 2 - p.y)};
}

// The world point of a pixel on a picture control of the given size.
inline WorldPoint pixelToWorld(Point p, int width, int height) {
  return {std::int64_t{p.x} - width / 2, height / 2 - std::int64_t{p.y}};
}

}  // namespace vorlane
