#pragma once

#include "core/Geometry.h"

namespace vorlane {

struct Session;

// The two area fills of the vista composer over the rectangle from p0 (top-left) to p1
// (bottom-right, included). Neither draws anything when p1 lies above p0; the texture fill
// also not when p1 lies left of p0.

// Random dots of V1Color, V2Color crosses with a V3Color centre and V4Color dots, denser
// with a higher density and towards the top; three independent draws per pixel.
void TextureFill(Session& s, Point p0, Point p1, long double density);

// Rows of the 256-colour set, entry 0 at the top, stepping 255 / rows entries per row; each
// row is a line with the canvas pen.
void GradientFill(Session& s, Point p0, Point p1);

}  // namespace vorlane
