#pragma once

#include "fractals/PhoenixGenerators.h"

namespace vorlane {

// The outcome of phoenixOrbit for the same arguments, bit for bit, but an orbit whose state
// (iterate and previous iterate) repeats exactly is finished without iterating to the limit.
PhoenixOrbit phoenixOrbitWithShortcut(long double zx, long double zy, long double p, long double q,
                                      int limit);

}  // namespace vorlane
