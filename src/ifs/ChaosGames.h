#pragma once

namespace vorlane {

struct Session;

// The integer chaos games: from a random pixel, 120 001 steps towards randomly chosen corners,
// plotted from step 21 on in the inverse background colour.
inline constexpr long long kChaosGameSteps = 120001;

void SierpinskiTriangle(Session& s);  // "Sierchet Triangle" at (10, 470) after the points
void SierpinskiArches(Session& s);    // "Sierchet Arches" at (10, 10) after the points
void SierpinskiForest(Session& s);    // "Sierchet Forest" at (10, 10) after the points

// The arches with 3 replaced by n (n >= 1; nothing otherwise), titled "Sierpinski n" before
// the points.
void SierpinskiLevel(Session& s, int n);

// The points of the games without their titles.
void SierpinskiTrianglePoints(Session& s, long long steps = kChaosGameSteps);
void SierpinskiArchesPoints(Session& s, int n);  // n >= 1
void SierpinskiForestPoints(Session& s);

}  // namespace vorlane
