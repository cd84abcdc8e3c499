#pragma once

#include "core/Canvas.h"
#include "core/Geometry.h"

namespace vorlane {

struct Session;

// Draws the shape of the current ShapeTool from a to b on the picture with the given pen mode.
void DrawToolShape(Session& s, Point a, Point b, PenMode mode);

}  // namespace vorlane
