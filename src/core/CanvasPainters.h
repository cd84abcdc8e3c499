#pragma once

#include <cstdint>

#include "core/Canvas.h"
#include "core/Colour.h"
#include "core/Raster.h"
#include "core/RasterOps.h"

// Pixel writers for pen and brush. Callers have clipped the coordinates to the raster.
namespace vorlane::painters {

// Writes the pen colour through a pen mode.
class PenPainter {
 public:
  PenPainter(Raster& raster, Colour colour, PenMode mode)
      : raster_(raster),
        colour_(colour & rasterops::kColourBits),
        code_(static_cast<int>(mode)),
        copy_(mode == PenMode::Copy) {}

  void paint(int x, int y) const {
    if (copy_)
      raster_.put(x, y, colour_);
    else
      raster_.put(x, y, rasterops::binary(code_, colour_, raster_.at(x, y)));
  }
  void paintRun(int begin, int end, int y) const {
    for (int x = begin; x < end; ++x) paint(x, y);
  }

 private:
  Raster& raster_;
  Colour colour_;
  int code_;
  bool copy_;
};

// Writes a brush (colour and hatch, or a tiled pattern raster aligned to the raster's origin)
// through a pen mode; hatch gaps are left alone.
class BrushPainter {
 public:
  BrushPainter(Raster& raster, const Brush& brush, PenMode mode)
      : raster_(raster),
        pattern_(brush.pattern.get()),
        colour_(brush.colour & rasterops::kColourBits),
        style_(brush.style),
        code_(static_cast<int>(mode)),
        copy_(mode == PenMode::Copy) {}

  bool paintsAnything() const {
    return pattern_ ? !pattern_->empty() : style_ != BrushStyle::Clear;
  }

  void paint(int x, int y) const {
    Colour colour = colour_;
    if (pattern_) {
      if (pattern_->empty()) return;
      colour = pattern_->at(x % pattern_->width(), y % pattern_->height());
    } else if (!rasterops::hatchCovers(style_, x, y)) {
      return;
    }
    write(x, y, colour);
  }

  void paintRun(int begin, int end, int y) const {
    if (!pattern_ && style_ == BrushStyle::Solid) {
      for (int x = begin; x < end; ++x) write(x, y, colour_);
      return;
    }
    for (int x = begin; x < end; ++x) paint(x, y);
  }

 private:
  void write(int x, int y, Colour colour) const {
    if (copy_)
      raster_.put(x, y, colour);
    else
      raster_.put(x, y, rasterops::binary(code_, colour, raster_.at(x, y)));
  }

  Raster& raster_;
  const Raster* pattern_;
  Colour colour_;
  BrushStyle style_;
  int code_;
  bool copy_;
};

}  // namespace vorlane::painters
