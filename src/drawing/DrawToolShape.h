#pragma once

#include "core/Canvas.h"
#include "core/Geometry.h"

namespace vorlane {

struct Session;

// The math graphics window's density edit (the DI&Y page's Z edit), read by the texture fill.
inline constexpr const char* kDensityEdit = "DIYZEdit";
inline constexpr long double kDefaultDensity = 6;

// Draws the shape of the current ShapeTool from a to b on the picture with the given pen mode.
// Once an area is picked (AreaPick 0), tools 6 and 7 fill PolygonPoints[0]..[1] instead.
void DrawToolShape(Session& s, Point a, Point b, PenMode mode);

// The number in the density edit (6 while the window has none); a bad number is reported
// through Codefx and its converted part used.
long double textureDensity(Session& s);

}  // namespace vorlane
