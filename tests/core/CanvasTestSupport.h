#pragma once

#include <functional>
#include <string>

#include "core/Raster.h"

namespace vorlane::canvastest {

// A raster whose every pixel has a different, irregular colour, so a pixel written twice or
// written to the wrong place shows.
inline Raster variedRaster(int width, int height) {
  Raster r(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      r.put(x, y, composeColour(x * 37 + y * 11, x * 5 + y * 71, x * y * 13 + 7));
  return r;
}

inline Raster filledRaster(int width, int height, Colour colour) {
  Raster r(width, height);
  r.fill(colour);
  return r;
}

inline int countPixels(const Raster& r, const std::function<bool(int x, int y, Colour c)>& test) {
  int count = 0;
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x)
      if (test(x, y, r.at(x, y))) ++count;
  return count;
}

inline int countColour(const Raster& r, Colour colour) {
  return countPixels(r, [colour](int, int, Colour c) { return c == colour; });
}

// One character per pixel: '#' where the pixel has the given colour, '.' elsewhere; rows end in
// '\n'. Makes failing shape tests readable.
inline std::string picture(const Raster& r, Colour ink) {
  std::string text;
  for (int y = 0; y < r.height(); ++y) {
    for (int x = 0; x < r.width(); ++x) text += r.at(x, y) == ink ? '#' : '.';
    text += '\n';
  }
  return text;
}

}  // namespace vorlane::canvastest
