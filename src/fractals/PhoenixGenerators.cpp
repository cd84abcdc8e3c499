/*
 * Two phoenix generators, both run through runEscapeTime and both reading the "FP" page through
 * selectSet. The set generator scans the parameter plane: each column's x is p, each row's y is q,
 * and the orbit starts at 0. The point generator keeps the run's P, Q fixed and starts each orbit
 * at the pixel, with the row coordinate as the real part. Both kernels use
 * phoenixOrbitWithShortcut and store the count with a colour or kKeepPixel. The point run requires
 * a loaded picture and, at the end, writes P, Q back to FVP, FHQ.
 */
#include "fractals/PhoenixGenerators.h"

#include "core/Session.h"
#include "fractals/EscapeTimeRun.h"
#include "fractals/PhoenixKernel.h"
#include "fractals/SetSelection.h"

namespace vorlane {

namespace {

constexpr SelectionRule kPhoenixSetRule{"FP", kPhoenixBase, "F_PHESET000.BMP", "F_PHESET000.BMP",
                                        nullptr};
constexpr SelectionRule kPhoenixPointRule{"FP", kPhoenixBase, "F_PHEP__000.BMP", "F_PHEPT_000.BMP",
                                          "F_PHEPT_000.BMP"};

RunSetup selectPhoenixSets(Session& s) {
  selectSet(s, kPhoenixSetRule, setSelectionMode(s, "FP"));
  return {};
}

RunSetup selectPhoenixPoints(Session& s) {
  const int mode = setSelectionMode(s, "FP");
  selectSet(s, kPhoenixPointRule, mode);
  // In base mode the point rule is still applied; the message then tells the person that base
  // points come from picking a Phoenix point.
  if (mode == kGenerateBase)
    s.host.message(
        "Phoenix Base Point Generation needs\r\nTo know to Mouse to select a Phoenix Point\r\n"
        "Please use: Generate a Phoenix Point\r\nFor Generation of Starting Phoenix Points",
        "State of Confusion");
  return {};
}

// Parameter plane: p is the column's coordinate, q the row's; z starts at 0.
void phoenixSetKernel(const RunSnapshot& run, int column, ColumnCell* cells) {
  const long double p = run.columnX[column];
  const Colour upper = run.colours.colors256[255];
  for (int r = 0; r < run.height && !columnCancelled(); ++r) {
    const PhoenixOrbit o = phoenixOrbitWithShortcut(0, 0, p, run.rowY[r], run.iterations);
    cells[r] = {o.n, setFamilyColour(run.colours, o.n, o.zx, o.px, upper).value_or(kKeepPixel)};
  }
}

// One pair P, Q; the start is transposed: the row's coordinate is the real part.
void phoenixPointKernel(const RunSnapshot& run, int column, ColumnCell* cells) {
  const long double zy = run.FXMin + column * run.dx;
  for (int r = 0; r < run.height && !columnCancelled(); ++r) {
    const PhoenixOrbit o =
        phoenixOrbitWithShortcut(run.FYMax - r * run.dy, zy, run.P, run.Q, run.iterations);
    cells[r] = {o.n,
                pointFamilyColour(run.colours, PointKind::Phoenix, o.n, o.zx, o.px, o.x2 + o.y2)
                    .value_or(kKeepPixel)};
  }
}

void restoreConstant(Session& s, const RunSnapshot& run, int) {
  s.state.FVP = run.P;
  s.state.FHQ = run.Q;
}

constexpr EscapeTimeGenerator kPhoenixSets{40,     false, true, selectPhoenixSets, phoenixSetKernel,
                                           nullptr};
constexpr EscapeTimeGenerator kPhoenixPoints{
    41, false, false, selectPhoenixPoints, phoenixPointKernel, restoreConstant};

}  // namespace

PhoenixOrbit phoenixOrbit(long double zx, long double zy, long double p, long double q, int limit) {
  long double px = 0, py = 0, x2 = 0, y2 = 0;
  int n = 0;
  // The test uses the squares of the previous round, so the first round always runs when limit >
  // 0, and the squares returned are those of the last round run. With z = 0, p = 2, q = 0: round 1
  // gives z = 2; round 2 has x2 = 4 and gives z = 6; then 4 > 4 fails and n = 2.
  while (n < limit && 4 > x2 + y2) {
    x2 = zx * zx;
    y2 = zy * zy;
    const long double newZx = q * px + (x2 - y2 + p);
    const long double newZy = 2 * zx * zy + q * py;
    px = zx;
    py = zy;
    zx = newZx;
    zy = newZy;
    ++n;
  }
  return {n, zx, zy, px, x2, y2};
}

void PhoenixSetsClick(Session& s) {
  runEscapeTime(s, kPhoenixSets);
}

void PhoenixPointsClick(Session& s) {
  if (s.state.ImageFileName == kNoFractalPicture) {
    s.host.message(
        "Phoenix Base point Generation requires loading\r\na Phoenix set to select a point from",
        "Reallly BAD Error");
    return;
  }
  s.state.JuliaMode = 0;
  s.state.FractalPointPick = 0;
  runEscapeTime(s, kPhoenixPoints);
}

}  // namespace vorlane
