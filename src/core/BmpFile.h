#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/AtomicFile.h"
#include "core/Raster.h"

namespace vorlane {

struct BmpReadResult {
  bool ok = false;
  std::string error;  // reason when !ok, e.g. "truncated pixel data"
  int bitDepth = 0;   // bits per pixel of the file (24 for a true-colour file)
  bool trueColour() const { return ok && bitDepth == 24; }
};

// Reads a Windows bitmap into `raster` (size and pixels; its canvas state stays). 24-bit
// files are read exactly; 1, 4, 8, 16 and 32-bit files (and RLE4/RLE8) are decoded to 24 bits
// so that they can be shown. On failure the raster is left unchanged.
//
// Accepted: the 12, 40, 108 and 124-byte headers; bottom-up and (uncompressed) top-down rows;
// 16 and 32-bit pixels with the default 5-5-5 and 8-8-8 layouts or contiguous bit-field masks
// (an alpha mask is ignored). Refused as malformed: pictures wider or taller than 32767 or
// with more pixels than the largest picture size (PictureLimits.h), palettes with more entries than
// the bit depth allows, palette indices beyond the palette, pixel data that overlaps the headers or
// is shorter than the rows it needs (every row with its padding), and RLE data that runs past a row
// or the top of the picture or ends before the last row without an end marker. Pixels no RLE run
// reaches take palette entry 0. The planes field and the image size field are not checked.
// readBmp reads regular files only (a FIFO, device or folder is refused at once) and refuses
// files larger than the largest picture needs.
BmpReadResult readBmp(const std::filesystem::path& path, Raster& raster);
BmpReadResult decodeBmp(const std::uint8_t* data, std::size_t size, Raster& raster);

// Writes a 24-bit uncompressed bitmap, bottom-up rows padded to 4 bytes, 96 dpi. An empty
// picture is refused. encodeBmp gives the file's bytes (none for an empty picture or one too
// large for the format).
WriteResult writeBmp(const std::filesystem::path& path, const Raster& raster);
std::string encodeBmp(const Raster& raster);

}  // namespace vorlane
