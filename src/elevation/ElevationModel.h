#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Session.h"

namespace vorlane {

// An integer height grid with its metadata; indexed [column][row], column first.
struct ElevationModel {
  std::vector<std::int32_t> ElevationGrid;  // column c, row r at c * gridHeight + r
  int gridWidth = 0;                        // the allocated size of ElevationGrid
  int gridHeight = 0;
  std::int32_t ElevationWidth = 0;
  std::int32_t ElevationHeight = 0;
  std::int32_t ElevationMax = 0;
  std::int32_t ElevationMin = 0;
  std::int32_t ContourInterval = 0;
  std::int32_t ElevationColoring = 0;
  std::int32_t ElevationModelType = -1;
  std::string ElevationFileName;

  // Sizes the grid (all 0); false when the size is impossible.
  bool resizeGrid(int columns, int rows);
  void releaseGrid();
  std::int32_t& at(int column, int row) {
    return ElevationGrid[static_cast<std::size_t>(column) * gridHeight + row];
  }
};

// The elevation model of the run, shared by the escape-time runs, mountains, the 3D window
// and the vista runner.
inline ElevationModel& elevationModel(Session& s) {
  return s.part<ElevationModel>();
}

}  // namespace vorlane
