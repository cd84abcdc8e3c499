#pragma once

#include "fractals/MandelbrotJulia.h"

namespace vorlane {

struct Session;

// The self-squared dragon z <- c z (1 - z) over the parameter plane (z starts at 0.5).
MandelbrotOrbit dragonSetOrbit(long double x, long double y, int limit);
// The dragon of the constant P + iQ from the start (zx, zy).
PointOrbit dragonPointOrbit(long double zx, long double zy, long double p, long double q,
                            int limit);

// "&Dragon Sets ", "Drag&on Points" and "San Marcos".
void DragonSetsClick(Session& s);
void DragonPointsClick(Session& s);
void SanMarcosDragonClick(Session& s);

}  // namespace vorlane
