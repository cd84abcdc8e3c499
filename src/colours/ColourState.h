#pragma once

#include "core/Colour.h"
#include "core/Raster.h"
#include "core/Session.h"

namespace vorlane {

inline constexpr int kSwatchSize = 16;

// The swatches the Mine and Bomb items of the Background Color menu show. The window draws
// them from here; the engine repaints them from MineColor and BombColor.
struct SwatchState {
  SwatchState();
  Raster mine;
  Raster bomb;
};

// State of the colour menus and pickers that lives for the whole run.
struct ColourState {
  SwatchState swatches;
  Colour lastPickedColour = colours::Black;  // where the pickers' colour dialog starts
};

inline ColourState& colourState(Session& s) {
  return s.part<ColourState>();
}

}  // namespace vorlane
