/*
 * Wires the Dragon Sets and Dragon Points commands to the shared escape-time run. Each command
 * hands runEscapeTime a generator that bundles a set-selection step, a column kernel filling
 * ColumnCell rows from the batched dragon columns and, for points, a step that writes the run's
 * constant back to the state. The plain orbit functions give the per-pixel outcome that the
 * batched kernels reproduce. San Marcos is a point run with fixed settings.
 */
#include "fractals/DragonGenerators.h"

#include <vector>

#include "core/Session.h"
#include "fractals/DragonKernel.h"
#include "fractals/EscapeTimeRun.h"
#include "fractals/FractalState.h"
#include "fractals/SetSelection.h"

namespace vorlane {

namespace {

constexpr SelectionRule kDragonSetRule{"FD", kDragonBase, "F_DRGSET000.BMP", "F_DRGSET000.BMP",
                                       nullptr};
constexpr SelectionRule kDragonPointRule{"FD", kDragonBase, "F_DRGP__000.BMP", "F_DRGPT_000.BMP",
                                         "F_DRGPT_000.BMP"};

// Chooses the set by the "FD" selection mode; the run needs nothing more, so the setup is empty.
RunSetup selectDragonSets(Session& s) {
  selectSet(s, kDragonSetRule, setSelectionMode(s, "FD"));
  return {};
}

// San Marcos: the base window and constant with fixed settings and a fixed name.
void sanMarcosSettings(ProgramState& st) {
  st.FXMax = kDragonBase.fxMax;
  st.FXMin = kDragonBase.fxMin;
  st.FYMax = kDragonBase.fyMax;
  st.FYMin = kDragonBase.fyMin;
  st.FHQ = kDragonBase.fhq;
  st.FVP = kDragonBase.fvp;
  st.FractalColorScheme = 6;
  st.Iterations = 64;
  st.FractalResumeColumn = 0;
  st.ImageFileName = "SAN_MARCOS.BMP";
}

RunSetup selectDragonPoints(Session& s) {
  const int mode = setSelectionMode(s, "FD");
  selectSet(s, kDragonPointRule, mode);
  // Only reports the base-generation mode as needing a picked point; the selection above has
  // already run.
  if (mode == kGenerateBase)
    s.host.message(
        "Dragon Base Point Generation needs\r\nTo know to Mouse to select a Dragon Point\r\n"
        "Please use: Generate a Dragon Point\r\nFor Generation of Starting Dragon Points",
        "State of Confusion");
  // Applied after selectSet so the fixed San Marcos window, constant, scheme and name replace
  // whatever the selection set.
  if (fractalState(s).SanMarcosRequest != 0) sanMarcosSettings(s.state);
  return {};
}

void dragonSetKernel(const RunSnapshot& run, int column, ColumnCell* cells) {
  // Kept per worker thread and only resized, so each column reuses the buffer of that thread's
  // previous column.
  thread_local std::vector<MandelbrotOrbit> orbits;
  orbits.resize(static_cast<std::size_t>(run.height));
  dragonSetColumn(run.columnX[column], run.rowY.data(), run.height, run.iterations, orbits.data());
  const Colour upper = run.colours.colors256[255];
  for (int r = 0; r < run.height; ++r) {
    const MandelbrotOrbit& o = orbits[r];
    // A colour function that yields no value leaves the background in place through kKeepPixel.
    cells[r] = {o.n, setFamilyColour(run.colours, o.n, o.zx, o.zy, upper).value_or(kKeepPixel)};
  }
}

void dragonPointKernel(const RunSnapshot& run, int column, ColumnCell* cells) {
  thread_local std::vector<long double> starts;
  thread_local std::vector<PointOrbit> orbits;
  starts.resize(static_cast<std::size_t>(run.height));
  orbits.resize(static_cast<std::size_t>(run.height));
  // Row 0 is the top edge: with FYMax 1.5 and dy 0.01, row 10 starts at 1.4.
  for (int r = 0; r < run.height; ++r) starts[r] = run.FYMax - r * run.dy;
  dragonPointColumn(run.FXMin + column * run.dx, starts.data(), run.height, run.P, run.Q,
                    run.iterations, orbits.data());
  const ColourContext& k = run.colours;
  for (int r = 0; r < run.height; ++r) {
    const PointOrbit& o = orbits[r];
    const long double s = o.x2 + o.y2;
    // Scheme 6, the one sanMarcosSettings sets, colours by the row's position and the squares' sum
    // s; other schemes use the shared point colouring.
    const Colour colour = k.scheme == 6
                              ? sanMarcosColour(k, o.n, s, r, run.height)
                              : pointFamilyColour(k, PointKind::JuliaOrDragon, o.n, o.zx, o.zy, s)
                                    .value_or(kKeepPixel);
    cells[r] = {o.n, colour};
  }
}

// Stores the run's constant back as FVP and FHQ; the column argument is ignored.
void restoreConstant(Session& s, const RunSnapshot& run, int) {
  s.state.FVP = run.P;
  s.state.FHQ = run.Q;
}

constexpr EscapeTimeGenerator kDragonSets{30,     false, true, selectDragonSets, dragonSetKernel,
                                          nullptr};
constexpr EscapeTimeGenerator kDragonPoints{
    31, false, false, selectDragonPoints, dragonPointKernel, restoreConstant};

}  // namespace

MandelbrotOrbit dragonSetOrbit(long double x, long double y, int limit) {
  // The count starts at 1 with z = 0.5, so a limit of 1 returns count 1 and z = 0.5 without a
  // round.
  long double zx = 0.5L, zy = 0;
  int n = 1;
  while (n < limit && 4 > zx * zx + zy * zy) {
    dragonSetRound(zx, zy, x, y);
    ++n;
  }
  return {n, zx, zy};
}

PointOrbit dragonPointOrbit(long double zx, long double zy, long double p, long double q,
                            int limit) {
  // The count starts at 0; on exit x2 and y2 are the squares of the iterate that failed the test,
  // while the returned z is one round past it.
  long double x2 = 0, y2 = 0;
  int n = 0;
  while (n < limit && 4 > x2 + y2) {
    dragonPointRound(zx, zy, x2, y2, p, q);
    ++n;
  }
  return {n, zx, zy, x2, y2};
}

void DragonSetsClick(Session& s) {
  runEscapeTime(s, kDragonSets);
}

void DragonPointsClick(Session& s) {
  // Without a San Marcos request, a loaded picture is required to pick the point from; the request
  // brings its own fixed constant.
  if (fractalState(s).SanMarcosRequest == 0 && s.state.ImageFileName == kNoFractalPicture) {
    s.host.message(
        "Dragon Base point Generation requires loading\r\na Dragon set to select a point from",
        "Reallly BAD Error");
    return;
  }
  s.state.JuliaMode = 0;
  s.state.FractalPointPick = 0;
  runEscapeTime(s, kDragonPoints);
}

void SanMarcosDragonClick(Session& s) {
  // The request lasts exactly as long as the run, even one that ends with the program.
  struct Request {
    FractalState& fs;
    explicit Request(FractalState& f) : fs(f) { fs.SanMarcosRequest = 1; }
    ~Request() { fs.SanMarcosRequest = 0; }
  } request(fractalState(s));
  DragonPointsClick(s);
}

}  // namespace vorlane
