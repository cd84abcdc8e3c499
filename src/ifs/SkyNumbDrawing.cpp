#include "ifs/SkyNumbDrawing.h"

#include <cmath>

#include "core/Rounding.h"
#include "core/Session.h"
#include "ifs/PointPlotter.h"

namespace vorlane {

namespace {

constexpr long double kRadiansPerDegree = 0.0174533L;

}  // namespace

int chooseMap(long double r, const MapValues& p) {
  if (r < p[0]) return 0;
  if (p[0] < r && r < p[1]) return 1;
  if (r > p[2]) return 3;
  return 2;
}

void drawSky(Session& s, const SkyParams& sky) {
  using C = SkyParams::Coefficient;
  const auto& m = sky.maps;
  const int h = s.state.ImageWidth / 2;
  const Colour colour = sky.colours[0];
  PointPlotter plotter(s);
  long double x = 0, y = 0;
  for (std::int32_t i = 0; i < sky.iterations; ++i) {
    const int k = chooseMap(s.random.U(), m[C::P]);
    const long double xn = m[C::A][k] * x + m[C::B][k] * y + m[C::E][k];
    const long double yn = m[C::C][k] * x + m[C::D][k] * y + m[C::F][k];
    x = xn;
    y = yn;
    const int px = rnd(sky.xOffset + sky.xScale * x), py = rnd(sky.yOffset + sky.yScale * y);
    if (-h <= px && px < h && -h <= py && py < h) plotter.plot(h + px, h - py, colour);
    if (!plotter.carryOn()) return;
  }
}

void drawNumb(Session& s, const NumbParams& numb) {
  using C = NumbParams::Coefficient;
  const auto& m = numb.maps;
  const int h = s.state.ImageWidth / 2;
  const Colour colour = numb.colours[0];
  const long double a = numb.alpha * kRadiansPerDegree, b = numb.beta * kRadiansPerDegree,
                    g = numb.gamma * kRadiansPerDegree;
  const long double cosA = std::cos(a), cosB = std::cos(b), cosG = std::cos(g);
  const long double sinA = std::sin(a), sinB = std::sin(b), sinG = std::sin(g);
  PointPlotter plotter(s);
  long double x = 0, y = 0, z = 0;
  for (std::int32_t i = 0; i < numb.iterations; ++i) {
    const int k = chooseMap(s.random.U(), m[C::P]);
    const long double xn = m[C::N][k] + m[C::A][k] * x + m[C::B][k] * y + m[C::C][k] * z;
    const long double yn = m[C::Q][k] + m[C::D][k] * x + m[C::E][k] * y + m[C::F][k] * z;
    const long double zn = m[C::R][k] + m[C::G][k] * x + m[C::H][k] * y + m[C::M][k] * z;
    x = xn;
    y = yn;
    z = zn;
    const int px = rnd((cosA * x + cosB * y + cosG * z) * numb.xScale + numb.xOffset);
    const int py = rnd((sinA * x + sinB * y + sinG * z) * numb.yScale + numb.yOffset);
    if (-h <= px && px < h && -h <= py && py < h) plotter.plot(h + px, h - py, colour);
    if (!plotter.carryOn()) return;
  }
}

}  // namespace vorlane
