#pragma once

namespace vorlane {

struct Session;

// The Polya Gosper curve: seven sub-steps per step, all depths sharing one vertex list and one
// sign. Returns false when a click on the picture stopped it.
bool PolyaGosperCurve(Session& s, int level);

}  // namespace vorlane
