#pragma once

#include "core/Colour.h"

namespace vorlane {

struct Session;

// Scale and offset of a fern: a point (x, y) lands on (Round(x sx + ox), Round(y sy + oy))
// from the picture's centre.
struct FernPlacement {
  int sx = 40, sy = 50;
  int ox = 0, oy = -180;
};

// View angles of a 3D fern, in degrees.
struct ViewAngles {
  long double alpha = 30, beta = 115, gamma = 25;
};

// The 2D fern: `count` points of the four affine maps from (0, 0), each plotted at
// (h + px, h - py) where h = ImageWidth div 2 for both axes, when -h <= px, py < h.
void DrawFern2D(Session& s, const FernPlacement& at, long long count, Colour colour);

// The 3D fern projected by three view angles, plotted as the 2D fern.
void DrawFern3D(Session& s, const FernPlacement& at, long long count, Colour colour,
                const ViewAngles& view);

// "4 3D Ferns": four views of the 3D fern in entries 0..3 of the 16-colour set, bounded by
// the picture's half width and half height, then the title "3 D  Fern" (also after a stop).
void DrawFourViewFern(Session& s);

}  // namespace vorlane
