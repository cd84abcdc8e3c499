/*
 * Draws two curves across the picture. First, sineTerms builds a 16-term sine sum and sineSum
 * evaluates it at each column; while the first curve is drawn, the code adds up the squares of the
 * values and the products of each value with the one before. Second, it draws a Gaussian random
 * walk whose step scale sigma comes from those two sums. rowOf turns each value into a row about
 * the middle, and awayFrom155 gives the second curve its colour. sineTerms reseeds the shared
 * generator from the clock, so the walk's draws follow straight on from the phase draws.
 */
#include "chaos/FractalBrownian.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "chaos/ChaosDrawing.h"
#include "core/Canvas.h"
#include "core/Host.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/Session.h"

namespace vorlane {

namespace {

constexpr int kTerms = 16;

struct SineTerms {
  // Index 0 is never used: every loop runs n = 1 .. kTerms, so each array needs kTerms + 1 slots.
  std::array<long double, kTerms + 1> frequency{}, amplitude{}, phase{};  // index 1 .. 16
};

// Frequencies r^n (as e^(n ln r)), amplitudes f^(d - 2) (as e^((d - 2) ln f)) and phases
// 6.28 U, after a clock reseed.
SineTerms sineTerms(Session& s, long double r, long double d) {
  s.random.reseed(s.host.clock());
  SineTerms terms;
  for (int n = 1; n <= kTerms; ++n) {
    terms.frequency[n] = std::exp(n * std::log(r));
    terms.phase[n] = 6.28L * s.random.U();
    // Amplitude is frequency^(d - 2). For example, r = 2 and d = 1.5 give term 2 a frequency of 4
    // and an amplitude of 4^-0.5 = 0.5.
    terms.amplitude[n] = std::exp((d - 2) * std::log(terms.frequency[n]));
  }
  return terms;
}

long double sineSum(const SineTerms& terms, int t, int x) {
  long double sum = 0;
  for (int n = 1; n <= kTerms; ++n)
    sum = sum + terms.amplitude[n] * t * std::sin(terms.frequency[n] * x / t + terms.phase[n]);
  return sum;
}

// The row of a curve value: half of it above the middle row.
int rowOf(int cy, long double value) {
  // Half the value, counted upward from cy: a value of 100 lands about 50 rows above the middle
  // row.
  return saturated(wide(cy) - div(rnd(value), 2));
}

Colour awayFrom155(Colour background) {
  return composeColour(std::abs(155 - redOf(background)), std::abs(155 - greenOf(background)),
                       std::abs(155 - blueOf(background)));
}

}  // namespace

void FractalBrownianSum(Session& s, int t, long double r, long double d) {
  // The log of r needs r > 0, and t divides x in every sine. The !(r > 0) form also turns away an
  // r that is NaN.
  if (t == 0 || !(r > 0)) {
    s.host.message("Fractal <t> needs t other than 0 and r above 0", kProgramCaption);
    return;
  }
  const int w = s.state.ImageWidth, cy = div(s.state.ImageHeight, 2);
  pictureCanvas(s).textOut(10, 10, "Fractaled Brownian iaw F1, D " + intToText(t));
  const SineTerms terms = sineTerms(s, r, d);
  Canvas& canvas = pictureCanvas(s);
  canvas.moveTo(0, 0);
  long double squares = 0, lagged = 0, previous = 0;
  for (int x = 0; x < w; ++x) {
    const long double value = sineSum(terms, t, x);
    canvas.lineTo(x, rowOf(cy, value));
    squares = squares + value * value;
    lagged = lagged + value * previous;
    previous = value;
  }

  const Colour second = awayFrom155(s.state.BackgroundColor);
  canvas.font.colour = second;
  canvas.textOut(10, 30, "Gaussian Brownian iaw no time*(12 randoms - 6)");
  // Lag-one correlation of the sine sum. It is the sum of value-times-previous over the sum of
  // squares, with previous taken as 0 for the first column.
  const long double correlation = lagged / squares;
  // The residual deviation is sqrt((1 - rho^2) * S / (w - 1)). For example, rho = 0.6, S = 6400
  // and w = 641 give sqrt(0.64 * 10), about 2.53.
  const long double sigma = std::sqrt((1 - correlation * correlation) * squares / (w - 1));
  canvas.pen.colour = second;
  canvas.moveTo(0, 0);
  long double walk = 0;
  for (int x = 0; x < w; ++x) {
    long double draws = 0;
    for (int i = 0; i < 12; ++i) draws = draws + s.random.U();
    // Twelve uniforms minus 6 have mean 0 and variance 1, so each step of the walk is close to a
    // standard normal before sigma scales it.
    walk = walk + (draws - 6);
    canvas.lineTo(x, rowOf(cy, sigma * walk));
  }
}

}  // namespace vorlane
