#pragma once

#include <string>

namespace vorlane {

// Window-level state of the Math Graphics window.
struct MathState {
  int SkyLevel = 0;
  int NumbLevel = 0;
  int TurtleRuleIndex = 1;
};

}  // namespace vorlane
