#pragma once

#include <functional>

namespace vorlane {

struct Session;

// The outline points of a circle of radius r around the origin as the midpoint ellipse
// algorithm steps along it, each step giving its four mirror images (x, y), (-x, y), (x, -y),
// (-x, -y). A radius below 0 gives nothing; radii are meant for pictures (up to some
// thousands).
void midpointCircle(int r, const std::function<void(int x, int y)>& point);

// "Pharoah's Collar Boned": two discs and five beads, then rows of circles between two
// lines, each outline point inverted through a circle so that the lines become the two discs'
// rims. Ends early at a click on the picture.
void PharaohsCollar(Session& s);

}  // namespace vorlane
