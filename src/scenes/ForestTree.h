#pragma once

#include "shapes/WorldPoints.h"

namespace vorlane {

struct Session;

// A tree of the forest standing on `base` (world coordinates around the fixed pixel
// (320, 240)): the lower it stands, the nearer and bigger it is. Its branch contractions and
// angles are drawn at random (left alpha, right alpha, left angle, right angle).
void DrawForestTree(Session& s, WorldPoint base);

}  // namespace vorlane
