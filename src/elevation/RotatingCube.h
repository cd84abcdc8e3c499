#pragma once

#include <array>

namespace vorlane {

struct Session;

struct CubeCorner {
  long double x, y, z;
};

// A cube of half-edge 75 around the origin, turned 1 degree at a time about the x, y or z
// axis. The turns build one orientation matrix, kept orthonormal after every turn, so the
// cube stays rigid and keeps its size however long it turns.
class CubeOrientation {
 public:
  static constexpr long double kHalfEdge = 75;
  static constexpr long double kTurn = 0.017453292519444444444L;  // 1 degree in radians

  // Turns the cube about axis 0 (x), 1 (y) or 2 (z).
  void turn(int axis);
  // Corner k has x = +75 when bit 0 of k is set, y with bit 1, z with bit 2.
  std::array<CubeCorner, 8> corners() const;

 private:
  void orthonormalise();

  std::array<std::array<long double, 3>, 3> rows_{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
};

// The rotating cube: its twelve edges at (x + 200, y + 200), turned about the axis that
// CubeRotation names until the picture is clicked, each turn erasing the last in
// Colors256[0] and drawing in Colors256[150]. Returns the number of turns.
long long RotatingCube(Session& s);

}  // namespace vorlane
