#pragma once

#include "core/Colour.h"
#include "core/Session.h"
#include "ifs/BarnsleyFern.h"

namespace vorlane {

// What the dragons keep from one run to the next.
struct DragonState {
  // The 2D dragon goes on from the point where its previous run stopped.
  long double zRe = 0.50001L, zIm = 0;
  // The slices of the 3D dragon: from start down to end by step.
  long double sliceStart = 3.0L, sliceEnd = -3.0L, sliceStep = 0.4L;
};
inline DragonState& dragonState(Session& s) {
  return s.part<DragonState>();
}

// The 2D dragon of lambda = P + iQ by random inverse iteration of z -> lambda z (1 - z):
// count + 1 points from the kept point, plotted from the 12th on at scale
// scale * (ImageWidth div 2) around the picture's centre.
void DrawDragon2D(Session& s, long long count, Colour colour, long double scale, long double P,
                  long double Q);

// Dragon sets of lambda = B + iQ stacked over the kept range of B and projected by three view
// angles; the colour runs on from `colour` by 16 per point (24 where Im z > 0).
void DrawDragon3D(Session& s, long long count, Colour colour, long double Q, long double scale,
                  long double ox, long double oy, const ViewAngles& view);

}  // namespace vorlane
