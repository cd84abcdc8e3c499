#pragma once

#include <cstdint>

#include "core/Colour.h"
#include "core/Geometry.h"
#include "shapes/WorldPoints.h"

namespace vorlane {

struct Session;
class ShapeSteps;

// A stippled round shadow around a world centre: dots of `colour`, none at the left edge and
// thickening to the right (the light comes from the left). `stretch` divides the horizontal
// radius. A radius below 1 (or a stretch that leaves no width) draws nothing.
// Only pixels of the picture take random draws.
void ShadowEllipse(Session& s, ShapeSteps& steps, WorldPoint centre, std::int64_t radius,
                   long double stretch, Colour colour);

// A stippled shadow over the columns spanned by the triangle p0 p1 p2 (pixels), narrowing
// from its steep side; the generator is re-seeded from the clock. When the triangle's
// steepest and widest sides start at the same column the one column is stippled without a
// slope. Only pixels of the picture take random draws.
void ShadowTriangle(Session& s, ShapeSteps& steps, Point p0, Point p1, Point p2, Colour colour);

}  // namespace vorlane
