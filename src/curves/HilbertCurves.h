#pragma once

namespace vorlane {

struct Session;

// The Hilbert curves: the classical square-filling walk in real coordinates, in the integer
// four-procedure form, and a three-dimensional walk projected onto the picture. Each returns
// false when a click on the picture stopped it.
bool HilbertCurve(Session& s, int level);
bool Hilbert2Curve(Session& s, int level);
bool Hilbert3DCurve(Session& s, int level);

}  // namespace vorlane
