#pragma once

namespace vorlane {

struct Session;

inline constexpr int kFewestApollonianLevels = 1;
inline constexpr int kMostApollonianLevels = 8;

// Three mutually tangent circles and, `levels` deep, the circles filling the gaps between
// them (a level outside 1..8 is drawn as the nearest of them), in coordinates around the
// fixed pixel (320, 240). The circles take the entries 1, 2, 3, ... of the 16-colour set in
// the order they are drawn; past entry 15 the count starts again at entry 1. Returns how many
// circles were drawn; fewer when a click on the picture stopped the drawing.
int ApollonianCircles(Session& s, int levels);

}  // namespace vorlane
