/*
 * Precomputes a cosine and sine for each of the turn count's directions, so a move is two table
 * lookups. It also keeps the branch stack that push and pop use for brackets.
 */
#include "turtle/Turtle.h"

#include <cmath>
#include <numbers>

namespace vorlane {

Turtle::Turtle(int turns) : turns_(turns) {
  cos_.resize(static_cast<std::size_t>(turns));
  sin_.resize(static_cast<std::size_t>(turns));
  for (int i = 0; i < turns; ++i) {
    // Direction i is i/turns of a full circle: with 4 turns, index 1 is pi/2, with cos 0 and sin
    // 1.
    const double angle = 2 * std::numbers::pi * i / turns;
    cos_[static_cast<std::size_t>(i)] = std::cos(angle);
    sin_[static_cast<std::size_t>(i)] = std::sin(angle);
  }
}

void Turtle::reset() {
  x_ = y_ = 0;
  dir_ = 0;
  stack_.clear();
  fault_ = Fault::None;
}

bool Turtle::push() {
  if (stack_.size() == kMaxBranches) {
    fault_ = Fault::TooManyBranches;
    return false;
  }
  stack_.push_back({x_, y_, dir_});
  return true;
}

bool Turtle::pop() {
  if (stack_.empty()) {
    fault_ = Fault::CloseWithoutOpen;
    return false;
  }
  const Branch& b = stack_.back();
  x_ = b.x;
  y_ = b.y;
  dir_ = b.dir;
  stack_.pop_back();
  return true;
}

}  // namespace vorlane
