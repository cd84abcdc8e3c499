#pragma once

#include "core/Raster.h"

namespace vorlane {

struct Session;

// The swatches the Mine and Bomb items of the Background Color menu show. The window draws
// them from here; the engine repaints them from MineColor and BombColor.
struct SwatchState {
  SwatchState();
  Raster mine;
  Raster bomb;
};

inline constexpr int kSwatchSize = 16;
inline constexpr const char* kMineSwatchFile = "MINE.BMP";
inline constexpr const char* kBombSwatchFile = "BOMB.BMP";

// The swatches of this session (one pair per Session, made on first use).
SwatchState& menuSwatches(Session& s);

// Fills the swatch from (1, 1) to its far corner with MineColor (BombColor) and saves it as
// MINE.BMP (BOMB.BMP) in the current folder; a failed write gets the general error report.
void PaintMineSwatch(Session& s);
void PaintBombSwatch(Session& s);
// Takes MINE.BMP and BOMB.BMP from the current folder as the swatches when they are there.
void loadSwatchFiles(Session& s);

}  // namespace vorlane
