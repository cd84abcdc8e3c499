#pragma once

namespace vorlane {

struct Session;

// The deterministic function systems: the outline of a square mapped round after round on a
// byte grid of 640 x 480 cells, then the marked cells drawn in the inverse background colour.
void DeterminedTriangle(Session& s);  // three maps, 8 rounds
void DeterminedFern(Session& s);      // four maps, 32 rounds

}  // namespace vorlane
