/*
 * Draws a butte from a fixed table of ten four-cornered quads. Each corner is stored in scale
 * units, turned into a world offset from the base point, and passed with the caller's colours and
 * snow height to the scene's terrain drawing.
 */
#include "scenes/Butte.h"

#include <array>

#include "core/Rounding.h"
#include "scenes/SceneDrawing.h"

namespace vorlane {

namespace {

// A length of the butte in units of its scale; most are whole, a few rounded.
struct Length {
  long double units;
  // Whole units are exact at any scale. Fractional ones are rounded: 1.4 units at scale 3 give
  // 4.2, which becomes 4.
  std::int64_t times(std::int64_t scale) const { return roundHalfEven(units * scale); }
};

struct Corner {
  Length x, y;
};

struct ButteQuad {
  std::array<Corner, 4> corners;
  bool fullDepth;  // false: drawn at depth 0
};

// clang-format off
const std::array<ButteQuad, 10> kButte{{
    {{{{{0}, {0}}, {{0}, {21}}, {{1.6L}, {22}}, {{1.6L}, {0}}}}, true},
    {{{{{1.4L}, {0}}, {{1.4L}, {22}}, {{3}, {21}}, {{3}, {0}}}}, true},
    {{{{{0}, {9}}, {{7}, {9}}, {{7}, {12}}, {{0}, {12}}}}, false},
    {{{{{0}, {9}}, {{6}, {9}}, {{7}, {12}}, {{0}, {12}}}}, true},
    {{{{{7}, {9}}, {{7}, {16}}, {{8.5L}, {17}}, {{8.5L}, {9}}}}, true},
    {{{{{8.4L}, {9}}, {{8.4L}, {16}}, {{10}, {17}}, {{10}, {10}}}}, true},
    {{{{{0}, {7}}, {{-6}, {7}}, {{-6}, {10}}, {{0}, {10}}}}, false},
    {{{{{0}, {7}}, {{-6}, {7}}, {{-6}, {10}}, {{0}, {10}}}}, true},
    {{{{{-7}, {8}}, {{-7}, {12}}, {{-5.4L}, {13}}, {{-5.4L}, {7}}}}, true},
    {{{{{-5.6L}, {7}}, {{-5.6L}, {13}}, {{-4}, {12}}, {{-4}, {7}}}}, true},
}};
// clang-format on

}  // namespace

void DrawButte(SceneDrawing& d, WorldPoint base, std::int64_t scale, Colour upper, Colour lower,
               int snowHeight, int depth) {
  for (const ButteQuad& quad : kButte) {
    // As an example, base (0, -160) at scale 4 turns the corner (1.6, 22) into (0 + 6, -160 + 88)
    // = (6, -72), because 6.4 rounds to 6.
    std::array<WorldPoint, 4> q;
    for (std::size_t i = 0; i < q.size(); ++i)
      q[i] = {base.x + quad.corners[i].x.times(scale), base.y + quad.corners[i].y.times(scale)};
    // Entries 3 and 7 retrace the ledges of entries 2 and 6 (the left one with identical corners).
    // The ledge is drawn once at depth 0 and once at the caller's depth.
    d.terrain(q[0], q[1], q[2], q[3], upper, lower, snowHeight, quad.fullDepth ? depth : 0);
  }
}

}  // namespace vorlane
