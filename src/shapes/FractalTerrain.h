#pragma once

#include "core/Colour.h"
#include "shapes/WorldPoints.h"

namespace vorlane {

struct Session;
class ShapeSteps;

// Depths above this are drawn at it: a depth-12 triangle is already 4^13 small triangles.
inline constexpr int kDeepestTerrain = 12;

// The fractal terrain's colours and snow line: small triangles whose top lies high above the
// picture's bottom edge take `upper`, low ones `lower`; `snowHeight` raises the line.
struct TerrainStyle {
  int snowHeight = 0;
  Colour lower = 0;
  Colour upper = 0;
};

// The point that splits the edge from a to b: a little beside its middle third, chosen by
// draws after the random generator is re-seeded from the edge vector alone, so that an edge
// shared by two triangles and walked the same way splits at the same point.
WorldPoint terrainEdgePoint(Session& s, WorldPoint a, WorldPoint b);

// The triangle p1 p2 p3 (world points) split `depth` times into four and drawn as 4^(depth+1)
// filled triangles (a negative depth counts as 0). Returns how many were filled; fewer when a
// click on the picture stopped the drawing.
long long FractalTriangle(Session& s, ShapeSteps& steps, WorldPoint p1, WorldPoint p2,
                          WorldPoint p3, int depth, const TerrainStyle& style);

// The quadrilateral p0 p1 p2 p3 as the two fractal triangles p0 p1 p2 and p0 p3 p2.
long long FractalQuad(Session& s, ShapeSteps& steps, WorldPoint p0, WorldPoint p1, WorldPoint p2,
                      WorldPoint p3, int depth, const TerrainStyle& style);

}  // namespace vorlane
