#pragma once

namespace vorlane {

struct Session;

// Phase portraits of the Rayleigh (0), Van der Pol (1) and Brusselator (2) oscillators, or
// all three on one picture (3): 255 colours of 250 Euler steps each, a dot per step.
void LimitCycles(Session& s, int which);

}  // namespace vorlane
