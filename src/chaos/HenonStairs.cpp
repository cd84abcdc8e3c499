/*
 * Plots the Henon map x' = y + 1 - 1.4x², y' = 0.3x as one orbit from (0, 0). The orbit is split
 * into 16 colour bands of 1000 points each, and the state carries over from one band to the next.
 * The fixed scale and offset factors are written as text first. Before each band, HiddenFX is
 * refreshed and events are processed.
 */
#include "chaos/HenonStairs.h"

#include <string>

#include "chaos/ChaosDrawing.h"
#include "core/Canvas.h"
#include "core/NumberText.h"
#include "core/RenderFrame.h"
#include "core/Rounding.h"
#include "core/Session.h"

namespace vorlane {

namespace {

// These factors are used both in the pixel mapping and in the text that writeFactors shows.
// Changing one changes both.
constexpr int kXScale = 1, kYScale = 1, kXOff = 0, kYOff = 0;
constexpr const char* kReadout = "HiddenFX Henon Attractor";

void writeFactors(Session& s) {
  Canvas& canvas = pictureCanvas(s);
  canvas.textOut(10, 10, "Henon Attractor");
  canvas.textOut(10, 30, "XScale = " + intToText(kXScale));
  canvas.textOut(10, 50, "YScale = " + intToText(kYScale));
  canvas.textOut(10, 70, "XOff = " + intToText(kXOff));
  canvas.textOut(10, 90, "YOff = " + intToText(kYOff));
}

}  // namespace

void HenonStairs(Session& s) {
  inversePen(s);
  writeFactors(s);
  s.host.setHiddenFX(kReadout);
  const int w = s.state.ImageWidth, h = s.state.ImageHeight;
  long double x = 0, y = 0;
  for (int k = 0; k <= 15; ++k) {
    s.host.setHiddenFX(kReadout);
    s.host.processEvents();
    const Colour colour = colourEntry16(s, k);
    for (int i = 0; i < 1000; ++i) {
      const long double xn = y + 1 - 1.4L * (x * x);
      const long double yn = 0.3L * x;
      // x spans 3 model units across the width, with 0 at the centre. For example, xn = 1 with w =
      // 640 gives 639 / 3 + 319.5 = 532.5 before truncation.
      const int px = truncToInt((w - 1) * xn / 3 * kXScale + (w - 1) / 2.0L + kXOff);
      // y is not divided by a span, and a positive y moves the dot down. For example, yn = 0.3
      // with h = 480 gives 143.7 + 239.5 = 383.2.
      const int py = truncToInt((h - 1) * yn * kYScale + (h - 1) / 2.0L + kYOff);
      // The strict bounds leave out column 0, column w - 1, row 0 and row h - 1 as well as
      // everything outside the picture.
      if (px > 0 && px < w - 1 && py > 0 && py < h - 1) pictureCanvas(s).setPixel(px, py, colour);
      x = xn;
      y = yn;
    }
  }
  s.host.setHiddenFX("HiddenFX");
  s.host.processEvents();
}

}  // namespace vorlane
