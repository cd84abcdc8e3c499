#pragma once

namespace vorlane {

struct Session;

// The forced Duffing oscillator: 256 colours of 250 Euler steps, a dot per step.
void DuffingAttractor(Session& s);

}  // namespace vorlane
