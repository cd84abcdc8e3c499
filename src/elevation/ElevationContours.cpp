/*
 * Paints contour lines of an elevation model onto a canvas, one pixel per interior grid point.
 * Each point takes its band from the tints' bands and is tested against that band's level over its
 * 3 x 3 neighbourhood; the border rows and columns are skipped, so every neighbour lies inside the
 * drawable grid.
 */
#include "elevation/ElevationContours.h"

#include <cstdint>

#include "core/Canvas.h"
#include "elevation/ElevationModel.h"
#include "elevation/ElevationTints.h"

namespace vorlane {

namespace {

Colour lineColour(int k, int grey) {
  constexpr Colour kLines[] = {composeColour(0, 0, 255), composeColour(0, 255, 255),
                               composeColour(0, 255, 0), composeColour(255, 255, 0),
                               composeColour(255, 0, 0), composeColour(255, 0, 255)};
  // Bands 1 to 6 take table entry k - 1; higher bands are grey.
  return k <= 6 ? kLines[k - 1] : composeColour(grey, grey, grey);
}

// The level crosses the point (i, j) or the way to one of its neighbours (itself included).
bool levelMeets(const ElevationModel& m, int i, int j, std::int64_t v, std::int64_t level) {
  for (int b = -1; b <= 1; ++b)
    for (int a = -1; a <= 1; ++a) {
      const std::int64_t w = m.at(i + a, j + b);
      // A v equal to the level returns at the first neighbour; otherwise the level must lie
      // strictly between v and w.
      if (v == level || (v < level && level < w) || (w < level && level < v)) return true;
    }
  return false;
}

}  // namespace

void drawElevationContours(Canvas& canvas, const ElevationModel& m) {
  const ElevationBands bands = bandsOf(m);
  const int columns = m.drawableColumns();
  const int rows = m.drawableRows();
  for (int i = 1; i < columns - 1; ++i)
    for (int j = 1; j < rows - 1; ++j) {
      const std::int64_t v = m.at(i, j);
      if (v == m.ElevationMax) {
        canvas.setPixel(i, j, colours::White);
        continue;
      }
      const int k = bands.bandOf(v);
      if (k == 0) continue;
      // Used only for bands above 6: a height 300 above level 6 gives grey 45.
      const int grey = static_cast<int>((v - bands.level(6)) % 255);
      canvas.setPixel(
          i, j, levelMeets(m, i, j, v, bands.level(k)) ? lineColour(k, grey) : colours::White);
    }
}

}  // namespace vorlane
