#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace vorlane {

class Random;
struct Session;

// The 257 values of a path coordinate, index 0 .. 256.
using MidpointValues = std::array<long double, 257>;

// 2 to the power -beta, with ln 2 taken as 0.693147.
long double midpointRatio(long double beta);

// Sets index c = (a + b) div 2 of each array, in the order given, to delta times a Gaussian
// sum draw plus the mean of its values at a and b, then does the same for (a, c) and (c, b)
// with delta * ratio, the left half wholly first. Nothing when c is a or b.
void MidpointDisplace(Random& random, std::span<MidpointValues* const> values, int a, int b,
                      long double delta, long double ratio);

// The one-dimensional path of a seed (80 pixels scale): a seed other than 0 makes the whole
// path the same every time; 0 continues the generator's sequence.
MidpointValues midpointPath1D(Random& random, std::uint32_t seed);
// The two-dimensional path (100 pixels scale): Y's ends are drawn first, then X's, so a seed
// other than 0 gives X and Y the same ends.
struct MidpointPath2D {
  MidpointValues x, y;
};
MidpointPath2D midpointPath2D(Random& random, std::uint32_t seed);

// Item 0 of the Random page: reseeds from the clock, draws the axis across the picture and
// the path of the seed over x = 80 .. 592 in entry seed div 255 of the 256-colour set (held
// to 0 .. 255 for seeds outside 0 .. 65279).
void RandomMidpoint1D(Session& s, int seed);
// Item 1: both axes through the centre and the path of the seed about it; no reseeding.
void RandomMidpoint2D(Session& s, int seed);

}  // namespace vorlane
