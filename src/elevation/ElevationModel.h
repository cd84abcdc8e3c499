#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Session.h"

namespace vorlane {

// The values a model file carries for the 3D window beside the heights; the views drawn in
// this version do not use them.
struct ModelViewParameters {
  std::int32_t X = 0, Y = 0, Zx = 0, Zy = 0, g = 0, h = 0, i = 0, k = 0;
  long double r = 0, d = 0;
};

// An integer height grid with its metadata; indexed [column][row], column first.
struct ElevationModel {
  static constexpr long long kMaxSide = 65536;
  static constexpr long long kMaxCells = 64LL * 1024 * 1024;  // 256 MB of heights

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
  ModelViewParameters view;

  // True for a grid of 0..kMaxSide columns and rows with at most kMaxCells heights.
  static bool possibleSize(long long columns, long long rows) {
    return columns >= 0 && rows >= 0 && columns <= kMaxSide && rows <= kMaxSide &&
           columns * rows <= kMaxCells;
  }
  // Sizes the grid (all 0); false when the size is impossible or the memory is not there.
  bool resizeGrid(int columns, int rows);
  // Takes `heights` (columns x rows, column first) as the grid.
  void takeGrid(std::vector<std::int32_t>&& heights, int columns, int rows);
  void releaseGrid();
  std::int32_t& at(int column, int row) {
    return ElevationGrid[static_cast<std::size_t>(column) * gridHeight + row];
  }
  std::int32_t at(int column, int row) const {
    return ElevationGrid[static_cast<std::size_t>(column) * gridHeight + row];
  }
  bool holds(int column, int row) const {
    return column >= 0 && row >= 0 && column < gridWidth && row < gridHeight;
  }
  // The height at (column, row), 0 where the grid holds none.
  std::int32_t heightOrZero(int column, int row) const {
    return holds(column, row) ? at(column, row) : 0;
  }
  // The columns and rows the metadata names that the grid also holds: what a view may read.
  int drawableColumns() const { return std::clamp<int>(ElevationWidth, 0, gridWidth); }
  int drawableRows() const { return std::clamp<int>(ElevationHeight, 0, gridHeight); }
};

// The elevation model of the run, shared by the escape-time runs, mountains, the 3D window
// and the vista runner.
inline ElevationModel& elevationModel(Session& s) {
  return s.part<ElevationModel>();
}

}  // namespace vorlane
