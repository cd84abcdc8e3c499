/*
 * Keeps at most one rubber band on the picture. rubberBandShown records whether a band is drawn,
 * so erasing redraws it with not-xor only when one is there, and leaving it simply clears the
 * flag.
 */
#include "drawing/RubberBand.h"

#include "core/Session.h"
#include "drawing/DrawToolShape.h"
#include "drawing/DrawingState.h"

namespace vorlane {

void moveRubberBand(Session& s, Point to) {
  eraseRubberBand(s);
  s.state.DragPoint = to;
  DrawToolShape(s, s.state.DragOrigin, s.state.DragPoint, PenMode::NotXor);
  drawingState(s).rubberBandShown = true;
}

void eraseRubberBand(Session& s) {
  DrawingState& d = drawingState(s);
  if (!d.rubberBandShown) return;
  DrawToolShape(s, s.state.DragOrigin, s.state.DragPoint, PenMode::NotXor);
  d.rubberBandShown = false;
}

void leaveRubberBand(Session& s) {
  drawingState(s).rubberBandShown = false;
}

}  // namespace vorlane
