/*
 * Buffers colours column-major in blocks of 16 adjacent columns and writes each block row by row,
 * skipping kKeepPixel. A partial block waits for a non-adjacent add or for flush().
 */
#include "fractals/ColumnBlockWriter.h"

#include <algorithm>

#include "fractals/Colouring.h"

namespace vorlane {

ColumnBlockWriter::ColumnBlockWriter(Raster& picture, int rows)
    : picture_(picture), rows_(std::clamp(rows, 0, picture.height())) {
  colours_.resize(static_cast<std::size_t>(kBlockColumns) * rows_);
}

void ColumnBlockWriter::add(int column, const ColumnCell* cells) {
  if (count_ > 0 && column != first_ + count_) flush();
  if (count_ == 0) first_ = column;
  Colour* to = &colours_[static_cast<std::size_t>(count_) * rows_];
  for (int r = 0; r < rows_; ++r) to[r] = cells[r].colour;
  if (++count_ == kBlockColumns) flush();
}

void ColumnBlockWriter::flush() {
  // Columns past the right edge are dropped: a block starting at column 630 with 16 gathered on a
  // 640-wide picture writes 10.
  const int count = std::min(count_, picture_.width() - first_);
  for (int r = 0; r < rows_ && count > 0; ++r) {
    std::uint8_t* pixel = picture_.row(r) + static_cast<std::ptrdiff_t>(first_) * 3;
    for (int i = 0; i < count; ++i, pixel += 3) {
      const Colour c = colours_[static_cast<std::size_t>(i) * rows_ + r];
      if (c != kKeepPixel) putPixel(pixel, c);
    }
  }
  count_ = 0;
}

}  // namespace vorlane
