#pragma once

#include <cstdint>

#include "core/ProgramState.h"

namespace vorlane {

class Canvas;
struct ElevationModel;

// The levels of tints and contours: L(k) = ElevationMin + k * ContourInterval, k = 0..7,
// with band k (1..7) the first whose levels hold a height: L(k-1) <= v <= L(k).
struct ElevationBands {
  std::int64_t minimum = 0;
  std::int64_t interval = 0;
  std::int64_t level(int k) const { return minimum + k * interval; }
  // The band of a height, 0 when it is in none.
  int bandOf(std::int64_t v) const {
    for (int k = 1; k <= 7; ++k)
      if (level(k - 1) <= v && v <= level(k)) return k;
    return 0;
  }
};

ElevationBands bandsOf(const ElevationModel& m);

// v mod 255 counted from below: heights under 0 continue the ramp downwards (-1 gives 254),
// so every height names an entry of the 256-colour set.
inline int entry255(std::int64_t v) {
  const auto r = static_cast<int>(v % 255);
  return r < 0 ? r + 255 : r;
}

// Every point of the model in the colour of its height, by ElevationColoring: 0 seven ramps
// over the bands (heights outside them are not drawn), 1 the 256-colour set, 2 the 16-colour
// set for heights 0..15 and the 256-colour set above, with ElevationMax in Colors16[0].
void drawElevationTints(Canvas& canvas, const ElevationModel& m, const Colours16& colours16,
                        const Colours256& colours256);

}  // namespace vorlane
