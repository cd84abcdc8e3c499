#pragma once

#include <cmath>

#include "core/Rounding.h"

namespace vorlane {

struct VerticalSpan {
  int top = 0;
  int bottom = 0;
};

// The rows of a box x1..x2 made 3/4 as high as it is wide about the vertical centre of
// y1..y2 (corners in order): it grows when too flat and shrinks when too tall. Both edges
// round halves the same way (up), so the box keeps exactly its height when that is whole.
inline VerticalSpan fourByThreeSpan(int x1, int y1, int x2, int y2) {
  const long double wanted = static_cast<long double>(x2 - x1) * 480 / 640;
  const long double excess = ((y2 - y1) - wanted) / 2;
  return {rnd(std::floor(y1 + excess + 0.5L)), rnd(std::floor(y2 - excess + 0.5L))};
}

}  // namespace vorlane
