/*
 * Draws seven small reaction systems integrated with Euler steps. Each Chemical row holds the
 * caption, file name, model window, start state, steps per colour, first colour entry and step
 * function. runChemical walks colour entries from firstEntry to 255, taking stepsPerColour steps
 * per entry and plotting (x, y) through a DotMapping. StrangeChemical runs one row and
 * AlphabetSoup runs all seven in turn; neither clears, which is left to ClearForChemicals.
 */
#include "chaos/Chemicals.h"

#include <array>
#include <cmath>

#include "chaos/ChaosDrawing.h"
#include "core/Canvas.h"
#include "core/Rounding.h"
#include "core/Session.h"

namespace vorlane {

namespace {

// One time step shared by every system through move.
constexpr long double kDt = 0.004L;

// The state of one system; C names its variables P, Q, R and keeps them in x, y, z. S is the
// auxiliary rate of D and F, recomputed from the old state at each step.
struct Reaction {
  long double x = 0, y = 0, z = 0, s = 0;

  // The Euler update: each variable advances by its derivative times kDt.
  void move(long double dx, long double dy, long double dz) {
    x += dx * kDt;
    y += dy * kDt;
    z += dz * kDt;
  }
};

void stepA(Reaction& r) {
  // Copies are taken first so that every derivative is computed from the old state.
  const long double x = r.x, y = r.y, z = r.z;
  r.move(-1.2L * x - (x + x / 1) * 1.3L * y + 1.7L * z + 1.1L,
         -1.2L * y - (x + y / 1) * 1.3L * x + 1.1L + 1.0L, 1.4L * y - 1.5L * z);
}

void stepB(Reaction& r) {
  const long double x = r.x, y = r.y, z = r.z;
  r.move(1.1L + 1.2L * x - (1.3L * y + 1.1L * z) * x / (x + 1), 1.15L * x - 1 * y,
         (1 * x - 1 * z) / (z + 1));
}

void stepC(Reaction& r) {
  const long double p = r.x, q = r.y, rr = r.z;
  r.move(-q - (rr - 0.11L), p, (rr / 2 - rr * rr) * 0.0012L - 0.21L * 0.11L);
}

// The derivatives use the previous step's s. The new s is then computed from the old x and y
// before moving, so reordering these lines changes the orbit.
void stepD(Reaction& r) {
  const long double x = r.x, y = r.y, z = r.z, s = r.s;
  const long double dx = 2.2L - 1.2L * x - s;
  const long double dy = 2.1L - 1.3L * y + s - 1.2L * (y - z);
  const long double dz = 1.2L * 1.3L * (y - z);
  r.s = (x - 1.2L * y) / ((1.1L * std::pow(x, 1.1L) + 1) * (x + y) + 1);
  r.move(dx, dy, dz);
}

void stepE(Reaction& r) {
  const long double x = r.x, y = r.y, z = r.z;
  r.move(2.1L * (y * y) + x * (1.2L - 2.2L * x - z - y) + 1.2L, y * (x - 2.1L * y - 1.2L) + 1.3L,
         z * (1.3L - x - 1.1L * z) + 1.2L);
}

// F has no z equation, so z keeps its start value of 0; s starts at 21.1 from the table.
void stepF(Reaction& r) {
  const long double x = r.x, y = r.y, s = r.s;
  const long double dx = 2.2L - 1.2L * x - s;
  const long double dy = (1 - y) - s;
  r.s = 1.3L * x * y / ((1.2L + (std::pow(x, 11.1L) + 1) * x) * (11.2L * y + 1));
  r.move(dx, dy, 0);
}

// G moves only x and y; z stays at its start value of 0.
void stepG(Reaction& r) {
  const long double x = r.x, y = r.y;
  r.move(1.1L * 1.3L - 1.2L * 1.2L * x + 1.1L * (x * x) * y - 1.2L * x,
         1.2L * 1.2L * x - 1.1L * (x * x) * y, 0);
}

struct Chemical {
  const char* caption;
  const char* fileName;
  long double spanX, spanY;
  Reaction start;
  int stepsPerColour;
  int firstEntry;
  bool fromBottom;  // C: centred across, measured up from the bottom edge
  void (*step)(Reaction&);
};

// Most rows take 255 entries × 200 = 51,000 steps. C takes 255 × 235 = 59,925, and G starts at
// entry 0, so 256 × 200 = 51,200.
constexpr std::array<Chemical, 7> kChemicals{{
    {"Chemical A", "A_ST_CA0.BMP", 3, 3, {-1, 1.2L, 1, 0}, 200, 1, false, stepA},
    {"Chemical  B", "A_ST_CB0.BMP", 10, 10, {1.1L, 1.1L, 0.51L, 0}, 200, 1, false, stepB},
    {"Chemical   C",
     "A_ST_CC0.BMP",
     1.32L,
     16.92L,
     {0.12L, 0.00012L, 0.00211L, 0},
     235,
     1,
     true,
     stepC},
    {"Chemical    D",
     "A_ST_CD0.BMP",
     68.32L,
     71.23L,
     {12.2L, 12, 12.1L, 1.1L},
     200,
     1,
     false,
     stepD},
    {"Chemical      E",
     "A_ST_CE0.BMP",
     68.32L,
     71.23L,
     {12.2L, 12, 12.1L, 0},
     200,
     1,
     false,
     stepE},
    {"Chemical       F",
     "A_ST_CF0.BMP",
     68.32L,
     71.23L,
     {12.2L, 12, 0, 21.1L},
     200,
     1,
     false,
     stepF},
    {"Chemical       G", "A_ST_CG0.BMP", 14.32L, 14.23L, {1.2L, 1.0L, 0, 0}, 200, 0, false, stepG},
}};

DotMapping chemicalMapping(const Session& s, const Chemical& c) {
  DotMapping mapping = centredMapping(s, c.spanX, c.spanY);
  // C puts the origin at (W div 2, H), so y is measured up from the bottom edge. On 480 rows, cy =
  // 480 lies just below the last row.
  if (c.fromBottom) {
    mapping.cx = div(s.state.ImageWidth, 2);
    mapping.cy = s.state.ImageHeight;
  }
  return mapping;
}

void runChemical(Session& s, const Chemical& c) {
  s.state.ImageFileName = c.fileName;
  inversePen(s);
  pictureCanvas(s).textOut(10, 10, c.caption);
  s.host.bringMainWindowForward();
  s.host.setHiddenFX(c.fileName);
  s.host.processEvents();
  const DotMapping mapping = chemicalMapping(s, c);
  Reaction r = c.start;
  for (int k = c.firstEntry; k <= 255; ++k) {
    // Events are processed once per colour, and the canvas is fetched afresh for each dot, because
    // handlers run there may replace the picture.
    s.host.setHiddenFX(c.fileName);
    s.host.processEvents();
    const Colour colour = colourEntry256(s, k);
    for (int i = 0; i < c.stepsPerColour; ++i) {
      c.step(r);
      const Point dot = dotPixel(mapping, r.x, r.y);
      pictureCanvas(s).setPixel(dot.x, dot.y, colour);
    }
  }
  // Once the system is done, the readout is set back to "HiddenFX".
  s.host.setHiddenFX("HiddenFX");
  s.host.processEvents();
}

}  // namespace

void ClearForChemicals(Session& s) {
  clearToBackground(s);
}

void StrangeChemical(Session& s, int index) {
  // An out-of-range index draws nothing.
  if (index < 0 || index >= static_cast<int>(kChemicals.size())) return;
  runChemical(s, kChemicals[static_cast<std::size_t>(index)]);
}

void AlphabetSoup(Session& s) {
  for (const Chemical& c : kChemicals) runChemical(s, c);
}

}  // namespace vorlane
