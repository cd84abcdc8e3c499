#pragma once

namespace vorlane {

struct Session;

// The release of the mouse at (x, y) while the vista composer picks an area, a triangle or a
// quadrilateral (AreaPick is 1).
void AreaPickRelease(Session& s, int x, int y);

}  // namespace vorlane
