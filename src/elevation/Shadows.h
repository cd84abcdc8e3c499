#pragma once

#include <optional>
#include <string>

namespace vorlane {

struct Session;

// A ripple surface z = sign * g * f(rho) / rho around the picture's centre, seen in profile
// row behind row with a hidden-line horizon; f is sin or cos.
struct ShadowParams {
  long double r = 3.0L;  // view angle: depth y lifts a row by y / r
  long double d = 0.3L;  // illumination angle: the shade level falls by d per column
  int g = 90;            // plot angle: the height of the ripple
  int h = 20;            // magnification: rho is the distance from the centre over h
  int i = 1;             // sign: -1 for i < 0, else 1
  bool cosine = false;
};

// The bump at distance rho. At rho = 0 the sine takes its limit sign * g; the cosine has a
// pole there and gives no value, so that point is left out of the picture.
std::optional<long double> shadowBump(const ShadowParams& p, long double rho);

// Draws the surface in V1Color (shaded) and V2Color (lit) without the caption.
void DrawShadowSurface(Session& s, const ShadowParams& p);

// "Plot angle: 90  View angle:   3.00  Illumination angle:   0.30  Magnification: 20"; the
// cosine's says "  Illum angle: ".
std::string shadowCaption(const ShadowParams& p);

// The surface and its caption at (10, 10).
void DrawShadow(Session& s, const ShadowParams& p);

}  // namespace vorlane
