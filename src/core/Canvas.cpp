#include "core/Canvas.h"

#include <algorithm>

#include "core/Raster.h"

namespace vorlane {

void Canvas::copyStateFrom(const Canvas& other) {
  pen = other.pen;
  brush = other.brush;
  font = other.font;
  copyMode = other.copyMode;
  penPos = other.penPos;
  halftone = other.halftone;
}

void Canvas::setPixel(int x, int y, Colour c) {
  if (raster_->contains(x, y)) raster_->put(x, y, c);
}

Colour Canvas::pixel(int x, int y) const {
  return raster_->contains(x, y) ? raster_->at(x, y) : 0xFFFFFFFFu;
}

void Canvas::fillRect(const Rect& r) {
  for (int y = std::max(r.top, 0); y < std::min(r.bottom, raster_->height()); ++y)
    for (int x = std::max(r.left, 0); x < std::min(r.right, raster_->width()); ++x)
      raster_->put(x, y, brush.colour);
}

void Canvas::copyRect(const Rect&, const Canvas&, const Rect&) {}

}  // namespace vorlane
