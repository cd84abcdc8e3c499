/*
 * Plots the vortex map and colours each pixel by its hits: every dot moves the pixel one step
 * along nextVortexColour's chain. VortexAttractor draws the (x, y) view, waits for a click, then
 * draws the (y, z) view, each with 50001 iterations, carrying the same state on.
 */
#include "chaos/Vortex.h"

#include <array>
#include <cmath>
#include <utility>

#include "chaos/ChaosDrawing.h"
#include "core/Canvas.h"
#include "core/RenderFrame.h"
#include "core/Rounding.h"
#include "core/Session.h"

namespace vorlane {

Colour nextVortexColour(Colour c) {
  // A value with the sign bit set holds no colour, so it comes back untouched.
  if ((c & 0x80000000u) != 0) return c;
  // Components written as red, green, blue.
  static constexpr std::array<std::pair<Colour, Colour>, 11> kChain{{
      {composeColour(0, 0, 0), composeColour(0, 0, 255)},
      {composeColour(0, 0, 255), composeColour(255, 0, 255)},
      {composeColour(255, 0, 255), composeColour(0, 128, 0)},
      {composeColour(0, 128, 0), composeColour(128, 0, 0)},
      {composeColour(128, 0, 0), composeColour(128, 128, 0)},
      {composeColour(128, 128, 0), composeColour(0, 0, 128)},
      {composeColour(0, 0, 128), composeColour(128, 0, 128)},
      {composeColour(128, 0, 128), composeColour(255, 0, 0)},
      {composeColour(255, 0, 0), composeColour(0, 255, 0)},
      {composeColour(0, 255, 0), composeColour(0, 255, 255)},
      {composeColour(0, 255, 255), composeColour(255, 255, 0)},
  }};
  for (const auto& [from, to] : kChain)
    if (c == from) return to;
  // White is no chain entry's source, so it lands here and stays white.
  return colours::White;
}

namespace {

struct VortexState {
  long double x = 0, y = 0, z = 0;

  void iterate() {
    // Both new values are worked out from the old x, y and z before any is overwritten; z then
    // takes the sine of the old x.
    const long double xn = std::sin(2.24L * y) - z * std::cos(0.43L * x);
    const long double yn = z * std::sin(-0.65L * x) - std::cos(-2.43L * y);
    z = 1.0L * std::sin(x);
    x = xn;
    y = yn;
  }
};

void startView(Session& s, const char* name) {
  BeginRender(s);
  clearToBackground(s);
  pictureCanvas(s).textOut(10, 10, "Vortex");
  pictureCanvas(s).textOut(10, 30, name);
  s.host.processEvents();
}

void hit(Session& s, int px, int py) {
  const int w = s.state.ImageWidth, h = s.state.ImageHeight;
  // Only columns 1 to w - 1 and rows 1 to h - 1 are coloured; other dots are dropped.
  if (px <= 0 || px > w - 1 || py <= 0 || py > h - 1) return;
  Canvas& canvas = pictureCanvas(s);
  canvas.setPixel(px, py, nextVortexColour(canvas.pixel(px, py)));
}

void drawView(Session& s, int view, VortexState& p) {
  startView(s, view == 0 ? "Vertical" : "Horizontal");
  // With w = 641, sx is about 114.3, so x = -2.8 lands on column 0 and x = 0 on column 320.
  const long double sx = (s.state.ImageWidth - 1) / 5.6L;
  const long double sy = (s.state.ImageHeight - 1) / 4.0L;
  for (int i = 0; i < 50001; ++i) {
    p.iterate();
    if (view == 0)
      hit(s, rnd((p.x + 2.8L) * sx), rnd((p.y + 2) * sy));
    else
      hit(s, rnd((p.y + 2.8L) * sx), rnd((p.z + 2) * sy));
  }
}

}  // namespace

void VortexAttractor(Session& s) {
  s.host.bringMainWindowForward();
  s.state.ImageFileName = "A_VORTEX000.BMP";
  VortexState p;  // the second view goes on from the first
  drawView(s, 0, p);
  clickWait(s);
  drawView(s, 1, p);
}

}  // namespace vorlane
