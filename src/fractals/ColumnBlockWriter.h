#pragma once

#include <vector>

#include "core/Raster.h"
#include "fractals/ColumnScheduler.h"

namespace vorlane {

// Gathers computed columns of a 24-bit picture and writes them a block of adjacent columns at
// a time, row by row, so the picture is written along its rows instead of down its columns.
// Columns are added in increasing order; flush() writes what is gathered.
class ColumnBlockWriter {
 public:
  ColumnBlockWriter(Raster& picture, int rows);

  // Keeps the colours of `column` (cells of every row); writes the block once it is full.
  void add(int column, const ColumnCell* cells);
  void flush();

 private:
  static constexpr int kBlockColumns = 16;
  Raster& picture_;
  int rows_;
  int first_ = 0;                // column of the block's first entry
  int count_ = 0;                // columns gathered
  std::vector<Colour> colours_;  // column-major, rows_ per column
};

}  // namespace vorlane
