#pragma once

#include <filesystem>
#include <string>

#include "core/Raster.h"

namespace vorlane {

struct BmpReadResult {
  bool ok = false;
  std::string error;   // reason when !ok, e.g. "truncated pixel data"
  int bitDepth = 0;    // bits per pixel of the file (24 for a true-colour file)
  bool trueColour() const { return ok && bitDepth == 24; }
};

// Reads a Windows bitmap into `raster` (size and pixels; its canvas state stays). 24-bit
// files are read exactly; 1, 4, 8, 16 and 32-bit files (and RLE4/RLE8) are decoded to 24 bits
// so that they can be shown. On failure the raster is left unchanged.
BmpReadResult readBmp(const std::filesystem::path& path, Raster& raster);
BmpReadResult decodeBmp(const std::uint8_t* data, std::size_t size, Raster& raster);

struct WriteResult {
  bool ok = false;
  std::string error;  // the system's text for the failed operation
};

// Writes a 24-bit uncompressed bitmap, bottom-up rows padded to 4 bytes.
WriteResult writeBmp(const std::filesystem::path& path, const Raster& raster);
std::string encodeBmp(const Raster& raster);

}  // namespace vorlane
