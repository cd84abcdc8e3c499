#include "elevation/ElevationModel.h"

namespace vorlane {

bool ElevationModel::resizeGrid(int columns, int rows) {
  constexpr long long kMaxCells = 64LL * 1024 * 1024;  // 256 MB of heights
  if (columns < 0 || rows < 0 || static_cast<long long>(columns) * rows > kMaxCells) return false;
  ElevationGrid.assign(static_cast<std::size_t>(columns) * rows, 0);
  gridWidth = columns;
  gridHeight = rows;
  return true;
}

void ElevationModel::releaseGrid() {
  ElevationGrid.clear();
  ElevationGrid.shrink_to_fit();
  gridWidth = gridHeight = 0;
}

}  // namespace vorlane
