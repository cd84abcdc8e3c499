/*
 * Wires the Mandelbrot and Julia escape-time runs into runEscapeTime: each selection step picks
 * the file rule and mode and reports whether elevations apply, each kernel iterates one column of
 * pixels through the lane code and turns counts and final iterates into colours, and each stop
 * callback writes values back into the session. The plain orbit functions define the exact
 * per-pixel result the column code must match, and the click handlers start runs or toggle the
 * elevation flags and the shared panel state.
 */
#include "fractals/MandelbrotJulia.h"

#include <vector>

#include "core/Session.h"
#include "fractals/EscapeTimeRun.h"
#include "fractals/FractalState.h"
#include "fractals/JuliaKernel.h"
#include "fractals/MandelbrotKernel.h"
#include "fractals/SetSelection.h"

namespace vorlane {

namespace {

constexpr const char* kReallyBad = "Reallly BAD Error";

constexpr SelectionRule kMandelbrotRule{"FM", kMandelbrotBase, "F_MANSET000.BMP", "F_MANSET000.BMP",
                                        nullptr};
constexpr SelectionRule kJuliaRule{"FM", kMandelbrotBase, "F_JULP__000.BMP", "F_JULPT_000.BMP",
                                   "F_JULP__000.BMP"};

// These only show messages; selectMandelbrot goes on to selectSet whatever mode was chosen.
void mandelbrotChecks(Session& s, int mode) {
  const bool noPicture = s.state.ImageFileName == kNoFractalPicture;
  if (mode == kExpandFileSection && noPicture)
    s.host.message(
        "Mandelbrot set Expansion requires loading\r\na Mandelbrot set to select an area from",
        kReallyBad);
  if (mode == kCompleteStopFile && noPicture)
    s.host.message(
        "Mandelbrot set Completion requires loading\r\na Mandelbrot set to complete an area of",
        kReallyBad);
  if (mode == kFifthItem) s.host.message("I am not Julia", "Pat is not here");
}

RunSetup selectMandelbrot(Session& s) {
  const int mode = setSelectionMode(s, "FM");
  mandelbrotChecks(s, mode);
  selectSet(s, kMandelbrotRule, mode);
  FractalState& fs = fractalState(s);
  // Set by JuliaPointsClick in base-generation mode; cleared here so the next Mandelbrot run is an
  // ordinary one.
  if (fs.JuliaBaseRequest != 0) {
    // The base picture on which Julia constants are picked: a Mandelbrot set named as a point
    // picture.
    selectBase(s, kMandelbrotRule);
    s.state.ImageFileName = "F_JULP__000.BMP";
    fs.JuliaBaseRequest = 0;
  }
  // Elevations are made only when the toggle is on and the mode is not completion.
  return {fs.MandelElevationOn != 0 && mode != kCompleteStopFile};
}

RunSetup selectJulia(Session& s) {
  const int mode = setSelectionMode(s, "FM");
  selectSet(s, kJuliaRule, mode);
  return {fractalState(s).JuliaElevationOn != 0 && mode != kCompleteStopFile};
}

void mandelbrotKernel(const RunSnapshot& run, int column, ColumnCell* cells) {
  // Per-thread buffer reused across columns, resized to the column's height before each call.
  thread_local std::vector<MandelbrotOrbit> orbits;
  orbits.resize(static_cast<std::size_t>(run.height));
  mandelbrotColumn(run.columnX[column], run.rowY.data(), run.height, run.iterations, orbits.data());
  const ColourContext& k = run.colours;
  const Colour upper = k.colors256[0];
  for (int r = 0; r < run.height; ++r) {
    const MandelbrotOrbit& o = orbits[r];
    cells[r] = {o.n, setFamilyColour(k, o.n, o.zx, o.zy, upper).value_or(kKeepPixel)};
  }
}

void juliaKernel(const RunSnapshot& run, int column, ColumnCell* cells) {
  thread_local std::vector<long double> starts;
  thread_local std::vector<PointOrbit> orbits;
  starts.resize(static_cast<std::size_t>(run.height));
  orbits.resize(static_cast<std::size_t>(run.height));
  // Rows run downward from FYMax; with FYMax 1.5 and dy 0.01, row 3 starts at y 1.47, while the
  // column's x is FXMin + column * dx.
  for (int r = 0; r < run.height; ++r) starts[r] = run.FYMax - r * run.dy;
  juliaColumn(run.FXMin + column * run.dx, starts.data(), run.height, run.P, run.Q, run.iterations,
              orbits.data());
  for (int r = 0; r < run.height; ++r) {
    const PointOrbit& o = orbits[r];
    cells[r] = {
        o.n, pointFamilyColour(run.colours, PointKind::JuliaOrDragon, o.n, o.zx, o.zy, o.x2 + o.y2)
                 .value_or(kKeepPixel)};
  }
}

// A stop keeps the real coordinate of the column it stopped at.
void mandelbrotStop(Session& s, const RunSnapshot& run, int column) {
  s.state.FVP = run.columnX[column];
}

// The column is ignored; the run's constant goes back into FVP and FHQ.
void restoreConstant(Session& s, const RunSnapshot& run, int) {
  s.state.FVP = run.P;
  s.state.FHQ = run.Q;
}

constexpr EscapeTimeGenerator kMandelbrotGenerator{
    10, true, true, selectMandelbrot, mandelbrotKernel, mandelbrotStop};
constexpr EscapeTimeGenerator kJuliaGenerator{11,          true,        false,
                                              selectJulia, juliaKernel, restoreConstant};

void showPanelState(Session& s, bool active) {
  s.controls.setChecked(kMandel3DPanel, active);
}

}  // namespace

// The test reads the squares of the previous round, so the count starts at 1 and an escape is seen
// one round late: for c = (3, 0) and limit 10, rounds give z = 3 (n 2), then 12 (n 3), where 9
// fails the test and (3, 12, 0) is returned.
MandelbrotOrbit mandelbrotOrbit(long double x, long double y, int limit) {
  long double zx = 0, zy = 0, x2 = 0, y2 = 0;
  int n = 1;
  while (n < limit && 4 > x2 + y2) {
    x2 = zx * zx;
    y2 = zy * zy;
    zy = 2 * zx * zy + y;
    zx = x2 - y2 + x;
    ++n;
  }
  return {n, zx, zy};
}

PointOrbit juliaOrbit(long double zx, long double zy, long double p, long double q, int limit) {
  long double x2 = 0, y2 = 0;
  // Counted from 0: start (3, 0) with p = q = 0 gives z = 9 at n 1, whose squares 9 stop the loop,
  // so n is 1.
  int n = 0;
  while (n < limit && 4 > x2 + y2) {
    // The cross term is taken before zx and zy are overwritten.
    const long double t = 2 * zx * zy;
    x2 = zx * zx;
    y2 = zy * zy;
    zy = t + q;
    zx = x2 - y2 + p;
    ++n;
  }
  return {n, zx, zy, x2, y2};
}

void MandelbrotSetsClick(Session& s) {
  runEscapeTime(s, kMandelbrotGenerator);
}

void JuliaPointsClick(Session& s) {
  // Base generation runs the Mandelbrot generator instead, whose selection saves the result under
  // the Julia point picture name.
  if (setSelectionMode(s, "FM") == kGenerateBase) {
    fractalState(s).JuliaBaseRequest = 1;
    MandelbrotSetsClick(s);
    return;
  }
  // Without a loaded picture the Julia run does not start.
  if (s.state.ImageFileName == kNoFractalPicture) {
    s.host.message(
        "Julia Base point Generation requires loading\r\na Mandelbrot set to select a point from",
        kReallyBad);
    return;
  }
  s.state.JuliaMode = 0;
  s.state.FractalPointPick = 0;
  runEscapeTime(s, kJuliaGenerator);
}

void MandelbrotSets3DClick(Session& s) {
  FractalState& fs = fractalState(s);
  // Flips the flag; the panel is checked while either elevation toggle is on.
  fs.MandelElevationOn = fs.MandelElevationOn ? 0 : 1;
  s.controls.setChecked("MandelbrotSets3D", fs.MandelElevationOn != 0);
  showPanelState(s, fs.MandelElevationOn != 0 || fs.JuliaElevationOn != 0);
}

void JuliaPoints3DClick(Session& s) {
  FractalState& fs = fractalState(s);
  fs.JuliaElevationOn = fs.JuliaElevationOn ? 0 : 1;
  s.controls.setChecked("JuliaPoints3D", fs.JuliaElevationOn != 0);
  showPanelState(s, fs.JuliaElevationOn != 0);
}

}  // namespace vorlane
