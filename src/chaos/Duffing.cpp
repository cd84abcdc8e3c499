/*
 * Draws the forced Duffing oscillator as position x against velocity y. It starts from (-1, 1) at
 * t = 1 and takes Euler steps of 0.004. After clearing, it plots 256 colour entries × 250 steps =
 * 64,000 dots in a centred 12 × 16 model window.
 */
#include "chaos/Duffing.h"

#include <cmath>

#include "chaos/ChaosDrawing.h"
#include "core/Canvas.h"
#include "core/Session.h"

namespace vorlane {

namespace {

struct DuffingState {
  long double x = -1, y = 1, t = 1;

  // dx and dy are both taken from the old x and y before either one is updated.
  void eulerStep() {
    constexpr long double dt = 0.004L;
    // With linear = 0 the x term drops out, leaving dy = -(x³ + 0.3y) + 10 cos t.
    constexpr long double cubic = 1, linear = 0, damping = 0.3L, forcing = 10;
    const long double dx = y;
    const long double dy =
        -(cubic * (x * x * x) + linear * x + damping * y) + forcing * std::cos(t);
    x += dx * dt;
    y += dy * dt;
    t += dt;
  }
};

}  // namespace

void DuffingAttractor(Session& s) {
  s.state.ImageFileName = "A_DUFFNG000.BMP";
  clearToBackground(s);
  inversePen(s);
  pictureCanvas(s).textOut(10, 10, "Duffing");
  s.host.bringMainWindowForward();
  const DotMapping mapping = centredMapping(s, 12, 16);
  DuffingState p;
  for (int k = 0; k <= 255; ++k) {
    const Colour colour = colourEntry256(s, k);
    for (int step = 0; step < 250; ++step) {
      p.eulerStep();
      const Point dot = dotPixel(mapping, p.x, p.y);
      pictureCanvas(s).setPixel(dot.x, dot.y, colour);
    }
  }
}

}  // namespace vorlane
