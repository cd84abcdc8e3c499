#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Canvas.h"
#include "core/Colour.h"

namespace vorlane {

// A 24-bit picture: rows top first, three bytes per pixel in the order blue, green, red,
// rows packed without padding. Every raster carries its own canvas (pen, brush, font, ...).
class Raster {
 public:
  Raster();
  Raster(int width, int height);  // white
  Raster(const Raster& other);    // pixels and canvas state
  Raster(Raster&& other) noexcept;
  Raster& operator=(const Raster& other);
  Raster& operator=(Raster&& other) noexcept;
  ~Raster() = default;

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  int stride() const { return width_ * 3; }

  // Changes the size; pixels keep their place from the top-left corner and new pixels take
  // the canvas's brush colour. Negative sizes count as 0.
  void setSize(int width, int height);

  // Takes size and pixels of another raster; this raster's canvas state stays.
  void assign(const Raster& other);

  std::uint8_t* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * stride(); }
  const std::uint8_t* row(int y) const {
    return pixels_.data() + static_cast<std::size_t>(y) * stride();
  }
  std::uint8_t* data() { return pixels_.data(); }
  const std::uint8_t* data() const { return pixels_.data(); }

  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // Unchecked pixel access for code that has already clipped.
  Colour at(int x, int y) const {
    const std::uint8_t* p = row(y) + x * 3;
    return composeColour(p[2], p[1], p[0]);
  }
  void put(int x, int y, Colour c) {
    std::uint8_t* p = row(y) + x * 3;
    p[0] = static_cast<std::uint8_t>(blueOf(c));
    p[1] = static_cast<std::uint8_t>(greenOf(c));
    p[2] = static_cast<std::uint8_t>(redOf(c));
  }
  void fill(Colour c);

  Canvas& canvas() { return canvas_; }
  const Canvas& canvas() const { return canvas_; }

  friend bool samePixels(const Raster& a, const Raster& b) {
    return a.width_ == b.width_ && a.height_ == b.height_ && a.pixels_ == b.pixels_;
  }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
  Canvas canvas_{*this};
};

}  // namespace vorlane
