#include "core/ProgramState.h"

namespace vorlane {

const ProgramState& defaultProgramState() {
  static const ProgramState defaults;
  return defaults;
}

// A one-pixel-wide or -high picture has no step; its single column or row maps to the edge.
long double pixelToFx(const ProgramState& s, int x, int width) {
  if (width <= 1) return s.FXMin;
  return s.FXMin + (s.FXMax - s.FXMin) / (width - 1) * x;
}

long double pixelToFy(const ProgramState& s, int y, int height) {
  if (height <= 1) return s.FYMax;
  return s.FYMax - (s.FYMax - s.FYMin) / (height - 1) * y;
}

}  // namespace vorlane
