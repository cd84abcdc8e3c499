#pragma once

#include <string>

namespace vorlane {

struct Session;

// Bifurcation diagrams of the logistic map x -> r x (1 - x), one rate per picture column
// from r + d on, 256 iterates of x = 0.5 per column (fewer once |x| > 1000). The mode gives
// r and d: 0 from 0.95 by 0.005, 1 from 3.55 by 0.0005, 2 (or any other) the arguments.
// The first 65 iterates take the current dot colour (the inverse of the background at
// first), each later one on the picture makes entry n of the 256-colour set current.
void PopulationBifurcation(Session& s, int mode, long double r = 0, long double d = 0);
// The same with the iterate divided by the rate and scaled by three picture heights.
void FeigenbaumBifurcation(Session& s, int mode, long double r = 0, long double d = 0);

// "Rate: " and the rate with 5 decimals, right-aligned in 8 characters.
std::string rateReadout(long double rate);

}  // namespace vorlane
