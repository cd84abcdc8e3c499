/*
 * Wraps a raster's BGR rows in a QImage and copies it, so the result does not depend on the
 * raster's memory afterwards. An empty raster gives a null image.
 */
#include "ui/widgets/RasterImage.h"

#include <QPixmap>

namespace vorlane::ui {

QImage rasterImage(const Raster& raster) {
  if (raster.empty()) return {};
  return QImage(raster.data(), raster.width(), raster.height(), raster.stride(),
                QImage::Format_BGR888)
      .copy();
}

QIcon swatchIcon(const Raster& raster) {
  return QIcon(QPixmap::fromImage(rasterImage(raster)));
}

}  // namespace vorlane::ui
