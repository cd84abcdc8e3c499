#pragma once

namespace vorlane {

struct Session;

// The logistic map's orbits of P = 0.01 for the rates 2.31, 2.32, ...: view 1 plots each
// population across against its successor down, 151 rates in the 256-colour set; view 2
// each difference of successive populations against the one before it, 150 rates in 15
// colours of the 16-colour set (entry 15 never).
void MalthusianFlux1(Session& s);
void MalthusianFlux2(Session& s);

}  // namespace vorlane
