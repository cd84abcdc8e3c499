#pragma once

namespace vorlane {

struct Session;

// The area-preserving Henon map: 24 orbits of 250 points per view, the angle growing by
// step before each view is drawn; a click wait after every view.
void HenonRange(Session& s, int views, long double angle, long double step);

}  // namespace vorlane
