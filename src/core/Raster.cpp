/*
 * Manages a raster's pixel buffer and size while the canvas stays bound to this object. Copies and
 * moves transfer width, height and pixels, then copy only the other canvas's state into this
 * raster's own canvas. Resizing keeps the top-left overlap and paints new area in the brush
 * colour.
 */
#include "core/Raster.h"

#include <algorithm>
#include <cstring>

namespace vorlane {

Raster::Raster() = default;

Raster::Raster(int width, int height) {
  setSize(width, height);
}

// canvas_ is built from its default initializer with *this, so the copy's canvas draws on the
// copy, not on `other`.
Raster::Raster(const Raster& other)
    : width_(other.width_), height_(other.height_), pixels_(other.pixels_) {
  canvas_.copyStateFrom(other.canvas_);
}

Raster::Raster(Raster&& other) noexcept
    : width_(other.width_), height_(other.height_), pixels_(std::move(other.pixels_)) {
  canvas_.copyStateFrom(other.canvas_);
  // Zeroing the size keeps the moved-from raster from reporting dimensions for pixels it no longer
  // holds.
  other.width_ = other.height_ = 0;
}

Raster& Raster::operator=(const Raster& other) {
  if (this != &other) {
    assign(other);
    canvas_.copyStateFrom(other.canvas_);
  }
  return *this;
}

Raster& Raster::operator=(Raster&& other) noexcept {
  if (this != &other) {
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = std::move(other.pixels_);
    canvas_.copyStateFrom(other.canvas_);
    other.width_ = other.height_ = 0;
  }
  return *this;
}

void Raster::setSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  // The old contents move into a temporary so pixels_ can be rebuilt; the canvas state is then
  // copied back into this canvas.
  Raster old(std::move(*this));
  canvas_.copyStateFrom(old.canvas_);
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<std::size_t>(width) * height * 3, 0);
  fill(canvas_.brush.colour);
  // Example: 4x3 resized to 2x5 gives keepW 2 and keepH 3, so rows 0..2 copy 6 bytes each and rows
  // 3..4 keep the brush colour.
  const int keepW = std::min(width, old.width_);
  const int keepH = std::min(height, old.height_);
  for (int y = 0; y < keepH; ++y) std::memcpy(row(y), old.row(y), keepW * 3u);
}

void Raster::assign(const Raster& other) {
  if (this == &other) return;
  width_ = other.width_;
  height_ = other.height_;
  pixels_ = other.pixels_;
}

void Raster::fill(Colour c) {
  // A raster with zero width or height has no bytes, so there is nothing to fill.
  if (pixels_.empty()) return;
  for (int x = 0; x < width_; ++x) put(x, 0, c);
  // Only row 0 is written pixel by pixel; every later row is a byte copy of it.
  for (int y = 1; y < height_; ++y) std::memcpy(row(y), row(0), stride());
}

}  // namespace vorlane
