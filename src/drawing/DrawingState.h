#pragma once

#include <memory>

#include "core/Raster.h"
#include "core/Session.h"

namespace vorlane {

// What the drawing tools keep for the whole run beside the program-wide variables.
struct DrawingState {
  // The pattern brush while BrushBitmapLoaded is 1; the picture canvas's brush shares it.
  std::shared_ptr<const Raster> BrushBitmap;
  // A rubber band is on the picture (drawn with not-xor, so drawing it again removes it).
  bool rubberBandShown = false;
};

inline DrawingState& drawingState(Session& s) {
  return s.part<DrawingState>();
}

}  // namespace vorlane
