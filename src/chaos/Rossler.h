#pragma once

namespace vorlane {

struct Session;

// The Rossler attractor: 2001 dots, each after 25 Euler steps.
void RosslerAttractor(Session& s);

}  // namespace vorlane
