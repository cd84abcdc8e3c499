#pragma once

#include <QIcon>
#include <QImage>

#include "core/Raster.h"

namespace vorlane::ui {

// A copy of a raster as a Qt image, and as an icon.
QImage rasterImage(const Raster& raster);
QIcon swatchIcon(const Raster& raster);

}  // namespace vorlane::ui
