#pragma once

namespace vorlane {

struct Session;

// Generator curves whose turns take a sign from a rule of their own: Polya's table of signs
// by level, the Sierpinski arrowhead's alternating signs and the twin dragon's fixed ones.
// Each returns false when a click on the picture stopped it.
bool PolyaCurve(Session& s, int level);
bool SierpinskiCurve(Session& s, int level);
bool TwinDragonCurve(Session& s, int level);

}  // namespace vorlane
