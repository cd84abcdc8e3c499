#pragma once

#include <algorithm>
#include <climits>

#include "core/Colour.h"
#include "core/Geometry.h"
#include "core/RenderFrame.h"

namespace vorlane {

struct Session;
class Canvas;

// Drawing conventions shared by the attractors, limit cycles, chemicals, population
// diagrams, random motion and the curves.

// Degrees brought into 0 <= d < 360 by whole turns, then times 0.0174533.
long double AngleToRadians(long double degrees);

// Entry k of the 256-colour set and of the 16-colour set.
Colour colourEntry256(const Session& s, int k);
Colour colourEntry16(const Session& s, int k);

// The picture's canvas, fetched afresh: handlers that run while events are processed may
// replace the picture's pixels, so nothing holds on to them across a processEvents().
Canvas& pictureCanvas(Session& s);

// Brush of the background colour, solid, over the whole picture.
void clearToBackground(Session& s);

// Waits for a click on the picture, then makes the view just drawn the finished picture.
void clickWait(Session& s);

// Model units per pixel (sx, sy) and the pixel of the model origin (cx, cy): a model point
// (x, y) is drawn at (rnd(x / sx) + cx, cy - rnd(y / sy)).
struct DotMapping {
  long double sx = 1, sy = 1;
  int cx = 0, cy = 0;
};
// A model window spanX x spanY over the whole picture, its origin on the pixel
// ((W - 1) div 2, (H - 1) div 2).
DotMapping centredMapping(const Session& s, long double spanX, long double spanY);
// The pixel of a model point; far-away points saturate at the int range, off the picture.
Point dotPixel(const DotMapping& mapping, long double x, long double y);

// Clamps v into [low, high]; a NaN stays NaN (pixel rounding turns it into a border).
constexpr long double clampReal(long double v, long double low, long double high) {
  if (v < low) return low;
  if (v > high) return high;
  return v;
}

constexpr long long wide(int v) {
  return v;
}

// v within the int range.
constexpr int saturated(long long v) {
  return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// A pixel coordinate held in [1, high]; the sum arrives in 64 bits, so a rounding that
// saturated at the int range cannot overflow on its way here.
constexpr int holdInside(long long v, int high) {
  return static_cast<int>(std::clamp<long long>(v, 1, high));
}

}  // namespace vorlane
