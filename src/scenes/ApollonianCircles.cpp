#include "scenes/ApollonianCircles.h"

#include <algorithm>
#include <cmath>

#include "core/Canvas.h"
#include "core/Rounding.h"
#include "core/Session.h"
#include "shapes/ShapeSteps.h"

namespace vorlane {

namespace {

constexpr int kLastColourEntry = 15;

struct Circle {
  long double x, y, r;
};

// The circle in the gap between three mutually tangent circles, touching all three. False
// when the three give no such circle (centres on one line).
bool gapCircle(const Circle& a, const Circle& b, const Circle& c, Circle& gap) {
  const long double ka = 1 / a.r, kb = 1 / b.r, kc = 1 / c.r;
  const long double r = 1 / (ka + kb + kc + 2 * std::sqrt(ka * kb + ka * kc + kb * kc));
  // (x - xi)^2 + (y - yi)^2 = (ri + r)^2, the first minus each of the other two.
  const auto row = [&](const Circle& o, long double& p, long double& q, long double& rhs) {
    p = 2 * (o.x - a.x);
    q = 2 * (o.y - a.y);
    rhs = (a.r + r) * (a.r + r) - (o.r + r) * (o.r + r) + o.x * o.x - a.x * a.x + o.y * o.y -
          a.y * a.y;
  };
  long double p1, q1, s1, p2, q2, s2;
  row(b, p1, q1, s1);
  row(c, p2, q2, s2);
  const long double det = p1 * q2 - p2 * q1;
  if (!std::isfinite(r) || !std::isnormal(det)) return false;
  gap = {(s1 * q2 - s2 * q1) / det, (p1 * s2 - p2 * s1) / det, r};
  return std::isfinite(gap.x) && std::isfinite(gap.y);
}

class Packing {
 public:
  explicit Packing(Session& s) : s_(s), steps_(s, 64) {}

  void startCircle(const Circle& c) {
    canvas().pen.colour = nextColour();
    canvas().brush.colour = canvas().pen.colour;
    fill(c);
  }

  // The circle between a, b and c, then `levels` - 1 levels of the three gaps it leaves.
  void fillGap(const Circle& a, const Circle& b, const Circle& c, int levels) {
    Circle gap;
    if (steps_.stopped() || !gapCircle(a, b, c, gap)) return;
    canvas().brush.colour = nextColour();
    fill(gap);
    if (!steps_.step() || levels < 2) return;
    fillGap(gap, b, c, levels - 1);
    fillGap(gap, a, b, levels - 1);
    fillGap(gap, a, c, levels - 1);
  }

  int drawn() const { return drawn_; }

 private:
  Canvas& canvas() { return s_.ImageSurface.canvas(); }

  Colour nextColour() {
    colourEntry_ = colourEntry_ % kLastColourEntry + 1;
    return s_.state.Colors16.entry(colourEntry_);
  }

  void fill(const Circle& c) {
    const auto at = [](long double v) { return rnd(v); };
    canvas().ellipse(at(320 + c.x - c.r), at(240 - c.y - c.r), at(320 + c.x + c.r),
                     at(240 - c.y + c.r));
    ++drawn_;
  }

  Session& s_;
  ShapeSteps steps_;
  int colourEntry_ = 0;
  int drawn_ = 0;
};

}  // namespace

int ApollonianCircles(Session& s, int levels) {
  const Circle a{-725, 235, 625}, b{275, 268, 375}, c{180, -1048, 945};
  Canvas& canvas = s.ImageSurface.canvas();
  canvas.pen.mode = PenMode::Copy;
  canvas.pen.style = PenStyle::Solid;
  canvas.brush.style = BrushStyle::Solid;
  Packing packing(s);
  packing.startCircle(a);
  packing.startCircle(b);
  packing.startCircle(c);
  packing.fillGap(a, b, c, std::clamp(levels, kFewestApollonianLevels, kMostApollonianLevels));
  s.host.pictureChanged();
  return packing.drawn();
}

}  // namespace vorlane
