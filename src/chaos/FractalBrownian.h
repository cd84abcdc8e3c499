#pragma once

namespace vorlane {

struct Session;

// Item 2 of the Random page: a sum of 16 sines of frequencies r^n with amplitudes
// f^(d - 2) t and random phases across the picture, then a Gaussian random walk whose step
// deviation is the residual deviation of a first-order autoregressive fit to that sum. Both
// curves start at the top-left corner. t = 0 and r not above 0 have no meaning: a message
// says so and nothing is drawn.
void FractalBrownianSum(Session& s, int t, long double r, long double d);

}  // namespace vorlane
