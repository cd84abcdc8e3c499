#pragma once

#include "core/Session.h"

namespace vorlane {

// Window-level state of the Math Graphics window.
struct MathState {
  int SkyLevel = 0;
  int NumbLevel = 0;
  int TurtleRuleIndex = 1;
};

inline MathState& mathState(Session& s) {
  return s.part<MathState>();
}

}  // namespace vorlane
