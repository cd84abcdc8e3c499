#pragma once

#include <array>
#include <optional>

#include "core/Colour.h"
#include "core/Geometry.h"

namespace vorlane {

struct Session;

// A recursive branching tree: a trunk, then at every fork a left and a right branch, each
// narrower and shorter by its alpha, turned by its branch angle.
struct TreeParams {
  int x = 0, y = -135;  // base of the trunk, world coordinates
  int stemWidth = 20;   // pixels
  int level = 14;       // recursion level
  long double stemHeight = 90;
  long double leftAlpha = 2.0L, rightAlpha = 2.2L;
  long double leftAngle = 20, rightAngle = 28;  // degrees
  // By depth: trunk and thick branches, then two middle bands, then the twigs.
  std::array<Colour, 4> colours{};
  // The pixel of world (0, 0); without it (w div 2, w div 2), w being the picture width.
  std::optional<Point> centre;
};

// Draws the tree on the picture: world (x, y) at pixel (cx + x, cy - y), (cx, cy) being the
// tree's centre. Processes events every few thousand branches and ends early
// on a click on the picture.
void DrawTree(Session& s, const TreeParams& tree);

// The tree of the Iterated Fun page's "Trees and Circles": the picture cleared to the
// background colour and shown, then the fixed tree (stem height 80, olive, silver, green and
// lime).
void DrawFixedTree(Session& s);

// Levels above this are drawn as this level: a run that deep needs 2^65 branches, so it only
// ever ends by a click. Levels below 0 draw as level 0 (the trunk and two twigs).
inline constexpr int kDeepestTreeLevel = 64;

}  // namespace vorlane
