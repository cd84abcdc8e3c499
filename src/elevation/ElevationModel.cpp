/*
 * Manages the grid storage of ElevationModel. resizeGrid validates the size, then replaces the
 * grid with zeros. If the allocation fails it releases the grid to 0 x 0, so the dimensions never
 * disagree with the vector. takeGrid adopts a vector without checking its size.
 */
#include "elevation/ElevationModel.h"

#include <new>
#include <utility>

namespace vorlane {

bool ElevationModel::resizeGrid(int columns, int rows) {
  if (!possibleSize(columns, rows)) return false;
  try {
    ElevationGrid.assign(static_cast<std::size_t>(columns) * rows, 0);
  } catch (const std::bad_alloc&) {
    // This leaves an empty grid with both sides 0 instead of the old grid.
    releaseGrid();
    return false;
  }
  gridWidth = columns;
  gridHeight = rows;
  return true;
}

void ElevationModel::takeGrid(std::vector<std::int32_t>&& heights, int columns, int rows) {
  ElevationGrid = std::move(heights);
  gridWidth = columns;
  gridHeight = rows;
}

void ElevationModel::releaseGrid() {
  ElevationGrid.clear();
  ElevationGrid.shrink_to_fit();
  gridWidth = gridHeight = 0;
}

}  // namespace vorlane
