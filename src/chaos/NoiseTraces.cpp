/*
 * Draws three traces of normal draws from normalDraw on the shared generator, which is first
 * reseeded from the clock. Each trace starts with a moveTo to the top-left corner, so its first
 * line runs from there to its first point.
 */
#include "chaos/NoiseTraces.h"

#include <cstdlib>

#include "chaos/ChaosDrawing.h"
#include "chaos/GaussianDraws.h"
#include "core/Canvas.h"
#include "core/Rounding.h"
#include "core/Session.h"

namespace vorlane {

void GaussianNoiseTraces(Session& s) {
  const int w = s.state.ImageWidth, cy = div(s.state.ImageHeight, 2);
  Canvas& canvas = pictureCanvas(s);
  canvas.textOut(10, 10, "White , 1/f,  Brownian ");
  s.random.reseed(s.host.clock());

  canvas.moveTo(0, 0);
  // 10 × N(0, 1) minus 100 keeps this trace about 100 rows above cy, within a few tens of pixels.
  for (int i = 0; i <= w - 1; ++i)
    canvas.lineTo(i, cy - rnd(10 * normalDraw(s.random, 0, 1)) - 100);

  canvas.moveTo(0, 0);
  const Colour b = s.state.BackgroundColor;
  canvas.pen.colour = composeColour(std::abs(166 - redOf(b)), std::abs(166 - greenOf(b)),
                                    std::abs(166 - blueOf(b)));
  for (int e = 0; e <= div(w - 1, 2); ++e)
    canvas.lineTo(2 * e, cy - rnd(10 * normalDraw(s.random, 10, 2)) + 100);

  canvas.moveTo(0, 0);
  for (int g = 0; g <= div(w - 1, 4); ++g) {
    canvas.pen.colour = colourEntry256(s, div(g, 255));
    // 5 × N(10, 1) is about 50, so this trace sits about 50 rows below cy. Its colour entry
    // changes only once g reaches 255.
    canvas.lineTo(4 * g, cy - rnd(5 * normalDraw(s.random, 10, 1)) + 100);
  }
}

}  // namespace vorlane
