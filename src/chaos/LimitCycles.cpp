/*
 * Integrates three planar oscillators by forward Euler steps of kDt and puts a dot at each step.
 * kSections pairs each model with its title, its title row and its step function. drawSection runs
 * one model from a fresh Oscillator for 255 colour bands of 250 steps, processing events before
 * each band. LimitCycles draws one section chosen by index or, for 3, all three in table order
 * onto the same picture with one shared mapping.
 */
#include "chaos/LimitCycles.h"

#include <array>
#include <cmath>
#include <string>

#include "chaos/ChaosDrawing.h"
#include "core/Canvas.h"
#include "core/Rounding.h"
#include "core/Session.h"

namespace vorlane {

namespace {

constexpr long double kDt = 0.004L;

struct Oscillator {
  // Only rayleighStep reads or advances t; the other two models leave it at 1.
  long double x = 0, y = 0, t = 1;
};

void rayleighStep(Oscillator& p) {
  const long double dx = p.y;
  // The forcing is cos(t) with amplitude 1, and t advances by kDt on each step.
  const long double dy = p.y - (p.y * p.y * p.y) / 3 - p.x + 1.0L * std::cos(p.t);
  p.x += dx * kDt;
  p.y += dy * kDt;
  p.t += kDt;
}

void vanDerPolStep(Oscillator& p) {
  constexpr long double mu = 1.0L;
  const long double dx = p.y;
  // The forcing term 0.55 sin(1) is a constant, because its argument never changes.
  const long double dy = -(p.x + (3 * mu * (p.x * p.x) - 1) * p.y) + 0.55L * std::sin(1.0L);
  p.x += dx * kDt;
  p.y += dy * kDt;
}

void brusselatorStep(Oscillator& p) {
  constexpr long double a = 1, b = 3;
  // With a = 1 and b = 3, this is dx = 1 - 4x + x²y. dy uses 3 written out in place of b.
  const long double dx = 1 - (b + 1) * a * p.x + (p.x * p.x) * p.y;
  const long double dy = 3 * p.x - (p.x * p.x) * p.y;
  p.x += dx * kDt;
  p.y += dy * kDt;
}

struct Section {
  const char* title;
  int titleY;
  void (*step)(Oscillator&);
};

// The title rows 50, 30 and 10 differ, so all three titles stay readable on the combined picture.
constexpr std::array<Section, 3> kSections{{
    {"Rayleigh", 50, rayleighStep},
    {"Van der Pol Oscillator", 30, vanDerPolStep},
    {"Brusselator", 10, brusselatorStep},
}};

void drawSection(Session& s, const Section& section, const DotMapping& mapping) {
  pictureCanvas(s).textOut(10, section.titleY, section.title);
  const std::string readout = std::string("HiddenFX ") + section.title;
  Oscillator p;
  for (int k = 1; k <= 255; ++k) {
    s.host.setHiddenFX(readout);
    s.host.processEvents();
    const Colour colour = colourEntry256(s, k);
    for (int i = 0; i < 250; ++i) {
      section.step(p);
      const Point dot = dotPixel(mapping, p.x, p.y);
      pictureCanvas(s).setPixel(dot.x, dot.y, colour);
    }
  }
}

}  // namespace

void LimitCycles(Session& s, int which) {
  s.state.ImageFileName = "A_LIMIT_000.BMP";
  inversePen(s);
  const int cx = div(s.state.ImageWidth, 2), cy = div(s.state.ImageHeight, 2);
  // Model units per pixel over half the picture, the origin at (W div 2, H div 2).
  const DotMapping mapping{12.8L / cx, 9.6L / cy, cx, cy};
  for (int i = 0; i < static_cast<int>(kSections.size()); ++i)
    if (which == 3 || which == i) drawSection(s, kSections[static_cast<std::size_t>(i)], mapping);
  s.host.setHiddenFX("HiddenFX");
  s.host.processEvents();
}

}  // namespace vorlane
