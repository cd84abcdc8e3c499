#pragma once

#include <filesystem>

#include "core/BmpFile.h"
#include "core/Raster.h"

namespace vorlane {

// Baseline colour JPEG at quality 90.
WriteResult writeJpeg(const std::filesystem::path& path, const Raster& raster);

}  // namespace vorlane
