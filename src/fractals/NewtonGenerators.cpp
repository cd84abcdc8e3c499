/*
 * Two Newton's-method generators colour each pixel by where its orbit settles and how many steps
 * it took. A click passes a generator to runEscapeTime. Its select function fills the run settings
 * through selectSet from the "FB" page. Its kernel fills one column: for each row it runs
 * lobsterOrbit or newtonOrbit from the row's point and stores the step count with newtonColour's
 * colour. Long orbits look at column cancellation only every kStepsBetweenChecks steps.
 */
#include "fractals/NewtonGenerators.h"

#include <algorithm>
#include <climits>

#include "core/Session.h"
#include "fractals/Colouring.h"
#include "fractals/EscapeTimeRun.h"
#include "fractals/SetSelection.h"

namespace vorlane {

namespace {

constexpr SelectionRule kLobsterRule{"FB", kNewtonBase, "F_LOBSTR000.BMP", "F_LOBSTR000.BMP",
                                     nullptr};
constexpr SelectionRule kNewtonRule{"FB", kNewtonBase, "F_NWTSON000.BMP", "F_NWTSON000.BMP",
                                    nullptr};

RunSetup selectLobster(Session& s) {
  selectSet(s, kLobsterRule, setSelectionMode(s, "FB"));
  return {};
}

RunSetup selectNewton(Session& s) {
  selectSet(s, kNewtonRule, setSelectionMode(s, "FB"));
  return {};
}

// Orbits of a million steps and more check now and then whether their column is still wanted.
constexpr long long kStepsBetweenChecks = 1 << 16;

// True only when n is a multiple of kStepsBetweenChecks (n = 0 included) and the column has been
// cancelled.
bool givenUp(long long n) {
  return n % kStepsBetweenChecks == 0 && columnCancelled();
}

int stepCount(long long n) {
  return static_cast<int>(std::min<long long>(n, INT_MAX));
}

enum class Basin { Right, UpperLeft, LowerLeft };

// The right half comes first, then the part left of -0.3 above the axis; everything else is lower
// left, including the strip -0.3 <= x <= 0.
Basin basinOf(long double x, long double y) {
  if (x > 0) return Basin::Right;
  if (x < -0.3L && y > 0) return Basin::UpperLeft;
  return Basin::LowerLeft;
}

Colour basinIntensity(Basin basin, int v) {
  switch (basin) {
    case Basin::Right:
      return composeColour(0, 0, v);
    case Basin::UpperLeft:
      return composeColour(v, 0, 0);
    default:
      return composeColour(0, v, 0);
  }
}

Colour rangerColour(const ColourContext& k, NewtonKind kind, Basin basin, int n) {
  if (kind == NewtonKind::Lobster) return k.colors256[wrapIndex(n, 255)];
  // Newton takes one block of the 256-colour palette per basin, starting at 0, 15 or 32, and picks
  // wrapIndex(n, 8) within it.
  const int offset = basin == Basin::Right ? 0 : basin == Basin::UpperLeft ? 15 : 32;
  return k.colors256[wrapIndex(n, 8) + offset];
}

template <NewtonKind kind>
void newtonKernel(const RunSnapshot& run, int column, ColumnCell* cells) {
  const long double x = run.FXMin + column * run.dx;
  for (int r = 0; r < run.height && !columnCancelled(); ++r) {
    const long double y = run.FYMax - r * run.dy;
    const NewtonOutcome o =
        kind == NewtonKind::Lobster
            ? lobsterOrbit(static_cast<double>(x), static_cast<double>(y), run.iterations)
            : newtonOrbit(x, y, run.iterations);
    // An empty colour becomes kKeepPixel, so the pixel keeps what it had.
    cells[r] = {o.n, newtonColour(run.colours, kind, o).value_or(kKeepPixel)};
  }
}

constexpr EscapeTimeGenerator kLobsterGenerator{
    20, false, false, selectLobster, newtonKernel<NewtonKind::Lobster>, nullptr};
constexpr EscapeTimeGenerator kNewtonGenerator{
    20, false, false, selectNewton, newtonKernel<NewtonKind::Newton>, nullptr};

}  // namespace

NewtonOutcome lobsterOrbit(double x, double y, int limit) {
  // The first step is compared with (42, 42), so it counts as settled only if it lands exactly on
  // that point.
  double px = 42, py = 42;
  long long n = 0;  // up to limit + 1 steps, so wider than the limit
  bool converged = false;
  while (n <= limit && !converged && !givenUp(n)) {
    const double x2 = x * x;
    const double y2 = y * y;
    // d is 3|z|^4, so the new point is 2z/3 + 1/(3z^2), the Newton step for z^3 - 1. At z = 0, d
    // is set to 1e-8 so the division stays finite.
    double d = ((x2 - y2) * (x2 - y2) + 4 * x2 * y2) * 3;
    if (d == 0) d = 1e-8;
    const double newX = 0.6666667 * x + (x2 - y2) / d;
    const double newY = 0.6666667 * y - 2 * x * y / d;
    converged = newX == px && newY == py;
    px = newX;
    py = newY;
    x = newX;
    y = newY;
    ++n;
  }
  return {stepCount(n), x, y};
}

NewtonOutcome newtonOrbit(long double x, long double y, int limit) {
  // Settling is judged on the point rounded to floats, so the orbit stops once two steps in a row
  // round alike, even while the extended values still move.
  float px = 42, py = 42;
  long long n = 0;
  bool converged = false;
  while (n <= limit && !converged && !givenUp(n)) {
    const long double x2 = x * x;
    const long double y2 = y * y;
    const long double h = 3 * x2 - 3 * y2 - 2;
    // h and 6xy are the real and imaginary parts of f'(z) = 3z^2 - 2, and g and j those of f(z). d
    // is |f'(z)|^2, so the update subtracts f/f', computed as f times the conjugate of f' over d.
    long double d = h * h + 36 * x2 * y2;
    if (d == 0) d = 1e-8L;
    const long double g = x * x2 - 3 * x * y2 - 2 * x - 5;
    const long double j = 3 * x2 * y - y2 * y - 2 * y;
    const long double newX = x - (g * h + 6 * x * y * j) / d;
    const long double newY = y - (j * h - 6 * x * y * g) / d;
    const auto roundedX = static_cast<float>(newX);
    const auto roundedY = static_cast<float>(newY);
    converged = roundedX == px && roundedY == py;
    px = roundedX;
    py = roundedY;
    x = newX;
    y = newY;
    ++n;
  }
  return {stepCount(n), x, y};
}

std::optional<Colour> newtonColour(const ColourContext& k, NewtonKind kind,
                                   const NewtonOutcome& o) {
  const Basin basin = basinOf(o.x, o.y);
  switch (k.scheme) {
    case 0:
      return basinIntensity(basin, wrapIndex(o.n, 16) * (kind == NewtonKind::Lobster ? 15 : 16));
    case 1:
      return rangerColour(k, kind, basin, o.n);
    case 2:
      return o.n % 2 != 0 ? k.colors16[wrapIndex(o.n, 16)] : k.colors256[wrapIndex(o.n, 256)];
    case 3:
      return decompositionUpper(o.x, o.y) ? k.colors256[0] : k.background;
    default:
      return std::nullopt;
  }
}

void LobsterSetsClick(Session& s) {
  runEscapeTime(s, kLobsterGenerator);
}
void NewtonSetsClick(Session& s) {
  runEscapeTime(s, kNewtonGenerator);
}

}  // namespace vorlane
