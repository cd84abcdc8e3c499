#pragma once

#include "colours/ColourState.h"

namespace vorlane {

struct Session;

inline constexpr const char* kMineSwatchFile = "MINE.BMP";
inline constexpr const char* kBombSwatchFile = "BOMB.BMP";

// The swatches of this session.
SwatchState& menuSwatches(Session& s);

// Fills the swatch from (1, 1) to its far corner with MineColor (BombColor) and saves it as
// MINE.BMP (BOMB.BMP) in the current folder; a failed write gets the general error report.
void PaintMineSwatch(Session& s);
void PaintBombSwatch(Session& s);
// Takes MINE.BMP and BOMB.BMP from the current folder as the swatches when they are there.
void loadSwatchFiles(Session& s);

}  // namespace vorlane
