/*
 * Draws bifurcation diagrams of the logistic map one column at a time. ratesOf picks the starting
 * rate and step, and drawBifurcation advances the rate once per column before iterating from 0.5.
 * A row function turns each iterate into a pixel row. The population and Feigenbaum diagrams
 * differ only in their title and row function.
 */
#include "chaos/Bifurcation.h"

#include "chaos/ChaosDrawing.h"
#include "core/Canvas.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/Session.h"

namespace vorlane {

namespace {

struct Rates {
  long double start, step;
};

// On a 640-wide picture, mode 0 covers r from 0.955 to 4.15 and mode 1 covers 3.5505 to 3.87.
Rates ratesOf(int mode, long double r, long double d) {
  if (mode == 0) return {0.95L, 0.005L};
  if (mode == 1) return {3.55L, 0.0005L};
  return {r, d};
}

constexpr int kLastIterate = 255;
constexpr int kFirstColouredIterate = 65;
constexpr long double kEscape = 1000;

// The row of an iterate x at rate r; 64 bits, as a diverging orbit goes far off the picture.
using RowOf = long long (*)(long double x, long double r, int height);

// x in [0, 1] fills the picture from bottom to top. Example: h = 480 and x = 0.5 give 479 - 240 =
// 239.
long long populationRow(long double x, long double, int h) {
  return wide(h - 1) - rnd(h * x);
}

// Example: h = 480, r = 3.6 and x = 0.9 give 479 - 1440 × 0.9 / 3.6 = 119.
long long feigenbaumRow(long double x, long double r, int h) {
  return rnd((h - 1) - (3 * h) * x / r);
}

void drawBifurcation(Session& s, const char* title, Rates rates, RowOf rowOf) {
  inversePen(s);
  Colour dot = InverseColor(s.state.BackgroundColor);
  pictureCanvas(s).textOut(10, 10, title);
  const int w = s.state.ImageWidth, h = s.state.ImageHeight;
  long double r = rates.start;
  for (int col = 0; col < w; ++col) {
    long double x = 0.5L;
    // The rate is raised before drawing, so column 0 already shows start + step.
    r = r + rates.step;
    s.host.setHiddenFX(rateReadout(r));
    s.host.processEvents();
    // The canvas is fetched again after processEvents, because handlers run there may replace the
    // picture.
    Canvas& canvas = pictureCanvas(s);
    for (int n = 0; n <= kLastIterate; ++n) {
      x = r * x * (1 - x);
      const long long y = rowOf(x, r, h);
      const bool onPicture = y >= 0 && y <= h - 1;
      // The dot colour carries over between iterates and between columns; off-picture iterates
      // leave it unchanged.
      if (n >= kFirstColouredIterate && onPicture) dot = colourEntry256(s, n);
      if (onPicture) canvas.setPixel(col, static_cast<int>(y), dot);
      // The escape test comes after plotting, so the escaping iterate is still drawn if it falls
      // on the picture.
      if (x > kEscape || x < -kEscape) break;
    }
  }
}

}  // namespace

std::string rateReadout(long double rate) {
  return "Rate: " + formatFixed(rate, 5, 8);
}

void PopulationBifurcation(Session& s, int mode, long double r, long double d) {
  drawBifurcation(s, "Population Bifurcation", ratesOf(mode, r, d), populationRow);
}

void FeigenbaumBifurcation(Session& s, int mode, long double r, long double d) {
  drawBifurcation(s, "Fiegenbaum Bifurcation", ratesOf(mode, r, d), feigenbaumRow);
}

}  // namespace vorlane
