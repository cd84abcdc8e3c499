/*
 * Helpers shared by the chaos drawings. They cover reducing angles, looking up colours, fetching
 * and clearing the picture canvas, and mapping model coordinates to pixels through a DotMapping.
 */
#include "chaos/ChaosDrawing.h"

#include <cmath>

#include "core/RenderFrame.h"
#include "core/Rounding.h"
#include "core/Session.h"

namespace vorlane {

long double AngleToRadians(long double degrees) {
  // Angles beyond a million turns (or not finite) lose their turns at once rather than one
  // by one.
  if (!std::isfinite(degrees)) return degrees * 0.0174533L;
  // fmod keeps the sign, so negative angles are then raised by the loops below. Example: -370
  // becomes -10, then 350.
  if (std::fabs(degrees) > 360e6L) degrees = std::fmod(degrees, 360.0L);
  while (degrees >= 360) degrees -= 360;
  while (degrees < 0) degrees += 360;
  return degrees * 0.0174533L;
}

Colour colourEntry256(const Session& s, int k) {
  return s.state.Colors256.entry(k);
}

Colour colourEntry16(const Session& s, int k) {
  return s.state.Colors16.entry(k);
}

Canvas& pictureCanvas(Session& s) {
  return s.ImageSurface.canvas();
}

void clearToBackground(Session& s) {
  Canvas& canvas = pictureCanvas(s);
  canvas.brush.colour = s.state.BackgroundColor;
  canvas.brush.style = BrushStyle::Solid;
  canvas.fillRect({0, 0, s.state.ImageWidth, s.state.ImageHeight});
}

DotMapping centredMapping(const Session& s, long double spanX, long double spanY) {
  const int w = s.state.ImageWidth, h = s.state.ImageHeight;
  // Example: a 640×480 picture with spans 12 and 16 gives sx = 12/639, sy = 16/479, cx = 319 and
  // cy = 239.
  return {spanX / (w - 1), spanY / (h - 1), div(w - 1, 2), div(h - 1, 2)};
}

Point dotPixel(const DotMapping& mapping, long double x, long double y) {
  // Sums are formed in 64 bits before saturating. Rows are subtracted from cy, so positive y
  // points up.
  return {saturated(wide(rnd(x / mapping.sx)) + mapping.cx),
          saturated(wide(mapping.cy) - rnd(y / mapping.sy))};
}

void clickWait(Session& s) {
  // The wait comes first, so the view is finished only after the click.
  WaitForPictureClick(s);
  FinishRender(s);
}

}  // namespace vorlane
