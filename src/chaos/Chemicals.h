#pragma once

namespace vorlane {

struct Session;

// Clears the picture once before the chemicals draw on it.
void ClearForChemicals(Session& s);

// Strange chemical A .. G for index 0 .. 6: a small reaction system integrated with Euler
// steps, a dot per step, the colour changing every 200 (C: 235) steps.
void StrangeChemical(Session& s, int index);

// All seven, A to G, on one picture.
void AlphabetSoup(Session& s);

}  // namespace vorlane
