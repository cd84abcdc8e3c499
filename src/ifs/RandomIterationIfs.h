#pragma once

namespace vorlane {

struct Session;

// The random-iteration function systems of the Iterated Fun page, each 25 000 points of four
// affine maps from (0, 0) in its own colour of the 16-colour set, then its title at (10, 10).
void IteratedFern(Session& s);            // table 1, "Fern"
void IteratedTree(Session& s);            // table 2, "Tree"
void IteratedSierpinskiWhat(Session& s);  // table 3, "Sierpinski"
void IteratedSierpinskiWhen(Session& s);  // table 4, "Sierpinski"

}  // namespace vorlane
