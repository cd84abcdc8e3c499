/*
 * Colours every drawable grid point by its height, using one of three schemes chosen by
 * ElevationColoring. tintEvery walks the columns and rows that both the metadata and the grid
 * hold, and sets a pixel wherever the scheme's lambda produces a colour. An ElevationColoring
 * value outside the three cases matches no case and draws nothing.
 */
#include "elevation/ElevationTints.h"

#include "core/Canvas.h"
#include "elevation/ElevationModel.h"
#include "elevation/Xyz3DPages.h"

namespace vorlane {

namespace {

// Band k's ramp at shade t: blue, cyan, green, yellow, red, magenta, grey.
Colour bandRamp(int k, int t) {
  switch (k) {
    case 1:
      return composeColour(0, 0, t);
    case 2:
      return composeColour(0, t, t);
    case 3:
      return composeColour(0, t, 0);
    case 4:
      return composeColour(t, t, 0);
    case 5:
      return composeColour(t, 0, 0);
    case 6:
      return composeColour(t, 0, t);
    default:
      return composeColour(t, t, t);
  }
}

template <typename ColourOf>
void tintEvery(Canvas& canvas, const ElevationModel& m, ColourOf colourOf) {
  const int columns = m.drawableColumns();
  const int rows = m.drawableRows();
  for (int i = 0; i < columns; ++i)
    for (int j = 0; j < rows; ++j) {
      Colour c;
      // Only points whose lambda returns true are written; the other pixels keep whatever the
      // canvas already had.
      if (colourOf(m.at(i, j), c)) canvas.setPixel(i, j, c);
    }
}

}  // namespace

ElevationBands bandsOf(const ElevationModel& m) {
  // With an interval of 0 every level equals the minimum, so only heights exactly at the minimum
  // fall in a band (band 1).
  return {m.ElevationMin, m.ContourInterval};
}

void drawElevationTints(Canvas& canvas, const ElevationModel& m, const Colours16& colours16,
                        const Colours256& colours256) {
  switch (static_cast<TintColouring>(m.ElevationColoring)) {
    case TintColouring::SevenRanges: {
      const ElevationBands bands = bandsOf(m);
      tintEvery(canvas, m, [&](std::int64_t v, Colour& c) {
        const int k = bands.bandOf(v);
        if (k == 0) return false;
        // The shade is the height's distance above the band's lower level, taken mod 255. For
        // example, with minimum 0 and interval 100, height 250 is in band 3 (200..300) and gets
        // shade 50. The distance is never negative here, because v is at least level(k-1).
        c = bandRamp(k, static_cast<int>((v - bands.level(k - 1)) % 255));
        return true;
      });
      break;
    }
    case TintColouring::OneRange:
      tintEvery(canvas, m, [&](std::int64_t v, Colour& c) {
        c = colours256.entry(entry255(v));
        return true;
      });
      break;
    case TintColouring::Fractal16And256:
      tintEvery(canvas, m, [&](std::int64_t v, Colour& c) {
        // ElevationMax is tested first, so a maximum between 0 and 15 still takes entry 0 and not
        // its own entry.
        if (v == m.ElevationMax)
          c = colours16.entry(0);
        else if (v >= 0 && v < 16)
          c = colours16.entry(static_cast<int>(v));
        else
          c = colours256.entry(entry255(v));
        return true;
      });
      break;
  }
}

}  // namespace vorlane
