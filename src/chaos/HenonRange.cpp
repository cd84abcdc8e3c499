/*
 * Draws a series of views of the area-preserving Henon map. Each view starts with BeginRender,
 * writes its label, runs drawOrbits and ends with clickWait. The label is written before the angle
 * is stepped, so it shows the previous angle while the orbits use the new one. The output file
 * name and the HiddenFX text are set once for the whole series, and HiddenFX is reset after the
 * last view.
 */
#include "chaos/HenonRange.h"

#include <cmath>

#include "chaos/ChaosDrawing.h"
#include "core/Canvas.h"
#include "core/NumberText.h"
#include "core/RenderFrame.h"
#include "core/Rounding.h"
#include "core/Session.h"

namespace vorlane {

namespace {

// The 24 orbits of one angle, starting on the diagonal at s / 3 for s = 0.1, 0.2, ...
void drawOrbits(Session& s, long double angle) {
  const int w = s.state.ImageWidth, h = s.state.ImageHeight;
  // The model spans 3.2 units across and 2.4 units down. For example, w = 640 gives sx = 3.2 /
  // 639, about 0.005 units per pixel.
  const long double sx = 3.2L / (w - 1), sy = 2.4L / (h - 1);
  const long double cosA = std::cos(angle), sinA = std::sin(angle);
  long double start = 0.1L;
  for (int j = 1; j <= 24; ++j) {
    long double x = start / 3, y = start / 3;
    start = start + 0.1L;
    // j runs 1 .. 24, so j % 255 is just j and each orbit takes its own colour entry.
    const Colour colour = colourEntry256(s, j % 255);
    for (int i = 0; i < 250; ++i) {
      // Clamping x to ±1e5 keeps x * x finite once an orbit escapes.
      x = clampReal(x, -1e5L, 1e5L);
      const long double u = y - x * x;
      const long double xn = x * cosA - u * sinA;
      const long double yn = x * sinA + u * cosA;
      // Only the shown position is clamped to ±2. The orbit itself goes on from its true values in
      // xn and yn.
      const long double shownX = clampReal(x, -2, 2), shownY = clampReal(y, -2, 2);
      const int px = holdInside(wide(rnd(shownX / sx)) + div(w, 2), w - 1);
      const int py = holdInside(wide(div(h, 2)) - rnd(shownY / sy), h - 1);
      pictureCanvas(s).setPixel(px, py, colour);
      x = xn;
      y = yn;
    }
  }
}

}  // namespace

void HenonRange(Session& s, int views, long double angle, long double step) {
  s.state.ImageFileName = "A_HENON_000.BMP";
  s.host.setHiddenFX("Click image to do next view");
  for (int v = 1; v <= views; ++v) {
    BeginRender(s);
    inversePen(s);
    pictureCanvas(s).textOut(10, 10, "Henon: " + formatFixed(angle, 5, 7));
    angle = angle + step;
    drawOrbits(s, angle);
    clickWait(s);
  }
  s.host.setHiddenFX("HiddenFX");
  s.host.processEvents();
}

}  // namespace vorlane
