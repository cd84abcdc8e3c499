#pragma once

#include "curves/CurveTurtle.h"

namespace vorlane {

struct Session;

// The Peano curve, and its modification whose last level is an 18-part walk with cut corners
// joined to the piece before. Each returns false when a click on the picture stopped it.
bool PeanoCurve(Session& s, int level);
bool PeanoModifiedCurve(Session& s, int level);

// The modified curve's walk at the last level on the segment from p1 to p2: v[1] .. v[18]
// (v[0] = p1; the drawing starts from the previous piece's end instead). Returns 18.
int peanoModifiedWalk(CurveTurtle& t, CurvePoint p1, CurvePoint p2, CurvePoint* v);

}  // namespace vorlane
