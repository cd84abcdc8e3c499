/*
 * Integrates the Lorenz system (10, 28, 8/3) from (0, 1, 0) with 8001 Runge-Kutta steps. The path
 * is drawn as joined lines in three projections, one per view. drawView begins a render, draws the
 * fixed frame, then projects each step and draws a line from the previous point. CentreCrossings
 * watches the centre column and says when the pen colour is to be set again; at those moments
 * events are also processed. startPoint places the first point with fixed offsets, not with the
 * picture-size centring that project uses.
 */
#include "chaos/Lorenz.h"

#include <array>
#include <cmath>

#include "chaos/ChaosDrawing.h"
#include "core/Geometry.h"
#include "core/RenderFrame.h"
#include "core/Rounding.h"
#include "core/Session.h"

namespace vorlane {

bool CentreCrossings::advance(int previousX, int newX) {
  // A move to the left counts when it starts at or right of the centre and ends left of it. A path
  // that ends exactly on the centre column is counted only when it leaves again.
  if (newX < centreX_ && centreX_ <= previousX) ++count_;
  if (previousX <= centreX_ && centreX_ < newX) ++count_;
  // count_ starts at 1 and highest_ at 0, so the first call always returns true. After that, each
  // crossing returns true. colourEntry stays 0 until 255 crossings have been counted.
  if (count_ <= highest_) return false;
  highest_ = count_;
  return true;
}

namespace {

struct State3 {
  long double x, y, z;
};

State3 lorenzRates(const State3& p) {
  return {10 * (p.y - p.x), 28 * p.x - p.y - p.x * p.z, p.x * p.y - (8.0L / 3.0L) * p.z};
}

State3 scaled(long double factor, const State3& d) {
  return {factor * d.x, factor * d.y, factor * d.z};
}

State3 plus(const State3& p, const State3& d) {
  return {p.x + d.x, p.y + d.y, p.z + d.z};
}

// One classical fourth-order Runge-Kutta step with the weights as the attractor uses them.
State3 rungeKuttaStep(const State3& p) {
  constexpr long double h = 0.01L;
  // These are classical RK4 stages in scaled form: a = h k1 / 2, b = h k2 / 2, c = h k3 and d = h
  // k4 / 2. So (a + 2b + c + d) / 3 equals h (k1 + 2k2 + 2k3 + k4) / 6.
  const State3 a = scaled(h / 2, lorenzRates(p));
  const State3 b = scaled(h / 2, lorenzRates(plus(p, a)));
  const State3 c = scaled(h, lorenzRates(plus(p, b)));
  const State3 d = scaled(h / 2, lorenzRates(plus(p, c)));
  // 0.333333333 stands in for one third, so each step is short of the exact weighting by about
  // 1e-9 of its increment.
  constexpr long double third = 0.333333333L;
  return {p.x + (a.x + 2 * b.x + c.x + d.x) * third, p.y + (a.y + 2 * b.y + c.y + d.y) * third,
          p.z + (a.z + 2 * b.z + c.z + d.z) * third};
}

struct Slant {
  long double s45, c45, s0, c0, s90, c90;
};

Slant makeSlant() {
  const long double r45 = AngleToRadians(45), r0 = AngleToRadians(0), r90 = AngleToRadians(90);
  return {std::sin(r45), std::cos(r45), std::sin(r0), std::cos(r0), std::sin(r90), std::cos(r90)};
}

Point project(const Session& s, int view, const State3& p, const Slant& slant) {
  const int w = s.state.ImageWidth, h = s.state.ImageHeight;
  const int cx = div(w, 2), cy = div(h, 2);
  // View 0 places y across from cy and z downward from w. View 1 places y across from cx and x
  // about cy.
  if (view == 0) return {rnd(15 * p.y + cy), rnd(w - 11 * p.z)};
  if (view == 1) return {rnd(13 * p.y + cx), rnd(cy - 10.29L * p.x)};
  // With the 0° and 90° slants, u is about 0.707x + y + 0·z and v is about 0.707x + z, so the x
  // axis is drawn at 45 degrees.
  const long double u = p.x * slant.c45 + p.y * slant.c0 + p.z * slant.c90;
  const long double v = p.x * slant.s45 + p.y * slant.s0 + p.z * slant.s90;
  return {rnd(12 * u + cx), rnd(h - 7.5L * v)};
}

Point startPoint(int view, const State3& p) {
  if (view == 0) return {rnd(9 * p.y + 460), rnd(480 - 6.56L * p.z)};
  if (view == 1) return {rnd(10 * p.y + 320), rnd(240 - 7.29L * p.x)};
  return {rnd(9 * p.y), rnd(480 - 6.56L * p.z)};
}

void line(Session& s, Point from, Point to) {
  Canvas& canvas = pictureCanvas(s);
  canvas.moveTo(from.x, from.y);
  canvas.lineTo(to.x, to.y);
}

void letter(Session& s, int x, int y, const char* text) {
  pictureCanvas(s).textOut(x, y, text);
}

// Titles, axes and axis letters at their fixed places of a 640 x 480 picture.
void drawViewFrame(Session& s, int view) {
  static constexpr std::array<const char*, 3> kViewNames{"Z  Y  View", "X  Y  View", "Z X Y  View"};
  letter(s, 10, 10, "Lorenz");
  letter(s, 10, 30, kViewNames[static_cast<std::size_t>(view)]);
  // The frame uses fixed pixel positions for a 640 × 480 picture, whatever the actual image size.
  const int right = view == 2 ? 638 : 639;
  const int axisY = view == 1 ? 240 : 478;
  line(s, {0, axisY}, {right, axisY});
  line(s, {320, 2}, {320, 478});
  if (view == 2) line(s, {320, 478}, {648, 170});
  letter(s, 628, view == 1 ? 225 : 460, "Y");
  letter(s, 330, 12, view == 1 ? "X" : "Z");
  if (view == 2) letter(s, 628, 162, "X");
}

void drawView(Session& s, int view, const Slant& slant) {
  BeginRender(s);
  Canvas& canvas = pictureCanvas(s);
  canvas.brush.colour = s.state.BackgroundColor;
  canvas.brush.style = BrushStyle::Solid;
  inversePen(s);
  drawViewFrame(s, view);
  State3 p{0, 1, 0};
  Point previous = startPoint(view, p);
  CentreCrossings crossings(div(s.state.ImageWidth, 2));
  // 8001 steps of h = 0.01 cover 80 time units.
  for (int step = 0; step < 8001; ++step) {
    p = rungeKuttaStep(p);
    const Point next = project(s, view, p, slant);
    if (crossings.advance(previous.x, next.x)) {
      pictureCanvas(s).pen.colour = colourEntry256(s, crossings.colourEntry());
      s.host.processEvents();
    }
    line(s, previous, next);
    previous = next;
  }
}

}  // namespace

void LorenzAttractor(Session& s) {
  s.state.ImageFileName = "A_LORENZ000.BMP";
  const Slant slant = makeSlant();
  for (int view = 0; view < 3; ++view) {
    drawView(s, view, slant);
    // There is no click wait after the third view, so the call returns as soon as it is drawn.
    if (view < 2) clickWait(s);
  }
}

}  // namespace vorlane
