#pragma once

namespace vorlane {

struct Session;

// The integer chaos games: from a random pixel, 120 001 steps towards randomly chosen corners,
// plotted from step 21 on in the inverse background colour.
inline constexpr long long kChaosGameSteps = 120001;

// "Sierchet Triangle" at (10, 470) after the points; `steps` other than the game's own serve
// the benchmark.
void SierpinskiTriangle(Session& s, long long steps = kChaosGameSteps);
void SierpinskiArches(Session& s);  // "Sierchet Arches" at (10, 10) after the points
void SierpinskiForest(Session& s);  // "Sierchet Forest" at (10, 10) after the points

// The arches with 3 replaced by n (n >= 1), titled "Sierpinski n" before the points.
void SierpinskiLevel(Session& s, int n);

}  // namespace vorlane
