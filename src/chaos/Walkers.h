#pragma once

#include "core/Geometry.h"

namespace vorlane {

struct Session;

// The endless walkers of the Random page. Each reseeds from the clock, then steps by a
// random dx and dy, keeps to the picture by its edge rule, marks the picture, shows
// "FX: x, FY: y" on HiddenFX and lets events be processed, until a release over the picture
// (one that happens after the start) stops it at the end of that step.

// Steps of -1, 0 or +1 from the centre, held on the picture's edges; each dot a random mix
// of three entries of the 256-colour set.
void CellarWalk(Session& s);
// Steps of -1, 0 or +1 from the centre, reappearing at the opposite edge; each visit moves
// the pixel one colour up the hit chain.
void WrappedWalk(Session& s);
// Steps of -1, 0 or +1 from the centre; leaving the picture sends the walker back and counts
// a zap, shown at the top-left corner. The colour changes every 200 steps.
void ZappedWalk(Session& s);
// Lines of steps of -5 .. +5 from the centre; leaving the picture sends the walker and the
// pen back. The colour changes every 10 steps.
void HiFiLines(Session& s);

// The edge rules: where a walker that stepped to p on a picture of that size stands.
Point clampedToPicture(Point p, Size picture);
Point wrappedAround(Point p, Size picture);
bool insidePicture(Point p, Size picture);

}  // namespace vorlane
