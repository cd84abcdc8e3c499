#pragma once

#include <array>
#include <string>

#include "core/Session.h"

namespace vorlane {

inline constexpr int kTurtleRuleCount = 52;

// The Turtles page's rules and the values its run takes from the page, kept for the whole run.
struct TurtleState {
  std::array<std::string, kTurtleRuleCount> TurtleRules;  // rule k at [k - 1]
  int TurtleRuleIndex = 1;                                // the rule shown in TProjEdit, 1..52
  std::string axiom;
  std::string alphabet;  // character k names the letter that rule k replaces
  // The turning angle three ways: a divisor of pi, turns in a full circle, degrees.
  int piDivisor = 0;
  int turns = 0;
  int degrees = 0;
  // Kept in the file; the drawing does not use them.
  int x = 0;
  int y = 0;
  int zx = 0;
  int zy = 0;
};

inline TurtleState& turtleState(Session& s) {
  return s.part<TurtleState>();
}

}  // namespace vorlane
