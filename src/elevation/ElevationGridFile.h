#pragma once

#include <vector>

#include "elevation/ElevationModel.h"

namespace vorlane {

// The ".BIN" elevation grid: the heights column by column, top row first, each a 32-bit
// little-endian int, so a grid of W x H is 4 * W * H bytes.
//
// The bytes of one column of the model's grid, replacing `out`.
void encodeGridColumn(const ElevationModel& model, int column, std::vector<unsigned char>& out);

}  // namespace vorlane
