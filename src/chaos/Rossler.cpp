/*
 * Draws the Rossler attractor as coloured dots. A state starting at (1, 1, 1) is advanced by
 * fixed-step Euler integration, and after every 25 steps its x and y are mapped onto the picture
 * and plotted.
 */
#include "chaos/Rossler.h"

#include "chaos/ChaosDrawing.h"
#include "core/Canvas.h"
#include "core/Session.h"

namespace vorlane {

namespace {

struct RosslerState {
  long double x = 1, y = 1, z = 1;

  void eulerStep() {
    constexpr long double a = 0.2L, b = 0.2L, c = 5.7L;
    // A step of 0.004, so each dot lies 0.1 time units after the last.
    constexpr long double dt = 0.04L / 10;
    const long double dx = -y - z;
    const long double dy = x + a * y;
    const long double dz = b + z * (x - c);
    x += dx * dt;
    y += dy * dt;
    z += dz * dt;
  }
};

}  // namespace

void RosslerAttractor(Session& s) {
  s.state.ImageFileName = "A_ROSSLR000.BMP";
  clearToBackground(s);
  inversePen(s);
  pictureCanvas(s).textOut(10, 10, "Rossler");
  s.host.bringMainWindowForward();
  s.host.setHiddenFX("FX");
  const DotMapping mapping = centredMapping(s, 24, 32);
  RosslerState p;
  for (int k = 0; k <= 2000; ++k) {
    // Integer division: dots 0 to 254 use entry 0, and dot 2000 uses entry 7.
    const Colour colour = colourEntry256(s, k / 255);
    for (int step = 0; step < 25; ++step) p.eulerStep();
    const Point dot = dotPixel(mapping, p.x, p.y);
    pictureCanvas(s).setPixel(dot.x, dot.y, colour);
  }
}

}  // namespace vorlane
