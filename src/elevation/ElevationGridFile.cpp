#include "elevation/ElevationGridFile.h"

#include <cstdint>

namespace vorlane {

void encodeGridColumn(const ElevationModel& model, int column, std::vector<unsigned char>& out) {
  out.resize(static_cast<std::size_t>(model.gridHeight) * 4);
  const std::int32_t* heights =
      &model.ElevationGrid[static_cast<std::size_t>(column) * model.gridHeight];
  for (int r = 0; r < model.gridHeight; ++r) {
    const auto v = static_cast<std::uint32_t>(heights[r]);
    for (int b = 0; b < 4; ++b) out[static_cast<std::size_t>(r) * 4 + b] = (v >> (8 * b)) & 0xFF;
  }
}

}  // namespace vorlane
