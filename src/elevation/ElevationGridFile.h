#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "elevation/ElevationModel.h"

namespace vorlane {

// The ".BIN" elevation grid: the heights column by column, top row first, each a 32-bit
// little-endian int, so a grid of W x H is 4 * W * H bytes. The file does not tell its size:
// the model file or the record beside it does.
//
// The bytes of one column of the model's grid, replacing `out`.
void encodeGridColumn(const ElevationModel& model, int column, std::vector<unsigned char>& out);
// Appends `rows` heights of one column to `out`; a height the grid does not hold is 0.
void appendGridColumn(const ElevationModel& model, int column, int rows, std::string& out);

// Reads a grid of `columns` x `rows` (a possible size) from `file` in the file's order,
// calling `beforeColumn(c)` before each column. A longer file is read up to the grid's size.
// Empty, with the message in `problem`, when the file cannot be read or is too short.
std::optional<std::vector<std::int32_t>> readElevationGrid(
    const std::filesystem::path& file, int columns, int rows,
    const std::function<void(int column)>& beforeColumn, std::string& problem);

}  // namespace vorlane
