#pragma once

#include <cstdint>

#include "core/Colour.h"
#include "shapes/WorldPoints.h"

namespace vorlane {

class SceneDrawing;

// A butte of ten fractal quads standing on the world point `base`, `scale` times its unit
// size: two columns, a ledge and a shelf to the right and a ledge and column to the left.
// Two of the quads are drawn at depth 0 whatever `depth` is.
void DrawButte(SceneDrawing& d, WorldPoint base, std::int64_t scale, Colour upper, Colour lower,
               int snowHeight, int depth);

}  // namespace vorlane
