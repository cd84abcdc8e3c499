#pragma once

#include <filesystem>
#include <string>

#include "core/BmpFile.h"
#include "core/Raster.h"

namespace vorlane {

// Baseline colour JPEG at quality 90.
WriteResult writeJpeg(const std::filesystem::path& path, const Raster& raster);

struct JpegReadResult {
  bool ok = false;
  std::string error;  // reason when !ok
};

// Reads a JPEG file (colour or greyscale) into `raster` (size and pixels; its canvas state
// stays). Regular files only; pictures larger than the largest picture size are refused before
// their pixels are decoded. On failure the raster is left unchanged.
JpegReadResult readJpeg(const std::filesystem::path& path, Raster& raster);

}  // namespace vorlane
