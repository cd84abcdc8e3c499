#pragma once

#include "core/Colour.h"

namespace vorlane {

struct Session;

// The colour a Vortex dot leaves on a pixel of colour c: black, blue, fuchsia, green, maroon,
// olive, navy, purple, red, lime, aqua, yellow, then white, which it stays; any other colour
// turns white. A value with the sign bit set (no colour at all) is left as it is.
Colour nextVortexColour(Colour c);

// The vortex map seen from the side (x, y) and from above (y, z), each pixel counting its
// hits in colour; a click wait between the two views.
void VortexAttractor(Session& s);

}  // namespace vorlane
