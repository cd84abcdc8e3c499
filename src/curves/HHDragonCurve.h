#pragma once

namespace vorlane {

struct Session;

// The dragon built by midpoint displacement: each pass puts a new point beside the middle of
// every segment, turning left and right by turns. Returns false when a click on the picture
// stopped it.
bool HHDragonCurve(Session& s, int level);

}  // namespace vorlane
