#pragma once

#include <cstdint>

namespace vorlane {

class Random;

// mean + dev (U1 + ... + U12 - 6) from twelve real draws; a seed other than 0 becomes the
// generator's seed first.
long double GaussSum12(Random& random, std::uint32_t seed, long double mean, long double dev);

// N(m, s) by the polar method: u = 2U - 1, then v = 2U - 1, again until u^2 + v^2 = q < 1;
// m + s u sqrt(-2 ln q / q).
long double normalDraw(Random& random, long double m, long double s);

}  // namespace vorlane
