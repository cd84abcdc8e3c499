#pragma once

#include "core/Geometry.h"

namespace vorlane {

struct Session;

// The shape of the current tool from DragOrigin to DragPoint, shown while the mouse moves:
// drawn with the not-xor pen mode, so that drawing it again leaves the picture as it was.

// Removes the band on the picture (if one is shown), sets DragPoint to `to` and shows the
// band from DragOrigin to it.
void moveRubberBand(Session& s, Point to);
// Removes the band on the picture, if one is shown.
void eraseRubberBand(Session& s);
// The band shown stays on the picture as part of it.
void leaveRubberBand(Session& s);

}  // namespace vorlane
