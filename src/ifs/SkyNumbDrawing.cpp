/*
 * Plots the Sky (two-dimensional) and Numb (three-dimensional) random-iteration systems. At each
 * step a map k is picked by a MapChoice built from the P row, its affine coefficients are applied,
 * and the scaled, offset point is rounded to a pixel. Both run under a PointRun and draw in
 * colours[0] only. Both keep points within a square, one picture width on a side, centred on the
 * picture.
 */
#include "ifs/SkyNumbDrawing.h"

#include <cmath>

#include "core/Session.h"
#include "ifs/PointArithmetic.h"
#include "ifs/PointRun.h"

namespace vorlane {

namespace {

constexpr long double kRadiansPerDegree = 0.0174533L;

}  // namespace

void drawSky(Session& s, const SkyParams& sky) {
  using C = SkyParams::Coefficient;
  const auto& m = sky.maps;
  const std::int64_t h = s.state.ImageWidth / 2;
  const Colour colour = sky.colours[0];
  const MapChoice choose(m[C::P]);
  PointRun run(s);
  long double x = 0, y = 0;
  run.points(sky.iterations, [&](const PixelTarget& picture, Random& random) {
    const int k = choose(nextSeed(random));
    const long double xn = m[C::A][k] * x + m[C::B][k] * y + m[C::E][k];
    const long double yn = m[C::C][k] * x + m[C::D][k] * y + m[C::F][k];
    x = xn;
    y = yn;
    const std::int64_t px = pixelRound(sky.xOffset + sky.xScale * x);
    const std::int64_t py = pixelRound(sky.yOffset + sky.yScale * y);
    if (-h <= px && px < h && -h <= py && py < h) picture.plot(h + px, h - py, colour);
  });
}

void drawNumb(Session& s, const NumbParams& numb) {
  using C = NumbParams::Coefficient;
  const auto& m = numb.maps;
  const std::int64_t h = s.state.ImageWidth / 2;
  const Colour colour = numb.colours[0];
  // Each of the three axes is drawn along its own screen direction at angle alpha, beta or gamma
  // in degrees. A point's screen position is the sum of its coordinates along those directions, so
  // alpha 0 sends x = 1 one unit right before scaling.
  const long double a = numb.alpha * kRadiansPerDegree, b = numb.beta * kRadiansPerDegree,
                    g = numb.gamma * kRadiansPerDegree;
  const long double cosA = std::cos(a), cosB = std::cos(b), cosG = std::cos(g);
  const long double sinA = std::sin(a), sinB = std::sin(b), sinG = std::sin(g);
  const MapChoice choose(m[C::P]);
  PointRun run(s);
  long double x = 0, y = 0, z = 0;
  run.points(numb.iterations, [&](const PixelTarget& picture, Random& random) {
    const int k = choose(nextSeed(random));
    const long double xn = m[C::N][k] + m[C::A][k] * x + m[C::B][k] * y + m[C::C][k] * z;
    const long double yn = m[C::Q][k] + m[C::D][k] * x + m[C::E][k] * y + m[C::F][k] * z;
    const long double zn = m[C::R][k] + m[C::G][k] * x + m[C::H][k] * y + m[C::M][k] * z;
    x = xn;
    y = yn;
    z = zn;
    const std::int64_t px =
        pixelRound((cosA * x + cosB * y + cosG * z) * numb.xScale + numb.xOffset);
    const std::int64_t py =
        pixelRound((sinA * x + sinB * y + sinG * z) * numb.yScale + numb.yOffset);
    // Screen y is flipped, so a larger py lands higher in the picture.
    if (-h <= px && px < h && -h <= py && py < h) picture.plot(h + px, h - py, colour);
  });
}

}  // namespace vorlane
