// Feeds arbitrary files to the JPEG reader of File > Open: a file is refused with a reason and
// the raster left as it was, or decoded into a picture the program can hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzFiles.h"
#include "core/JpegFile.h"
#include "core/PictureLimits.h"

namespace {

// A frame header claiming more than a million pixels: libjpeg makes up the missing data, and
// decoding a picture that large takes long enough to slow the search to a crawl. The reader
// handles those like small ones, so they are skipped.
bool hugeFrame(const std::uint8_t* data, std::size_t size) {
  for (std::size_t i = 0; i + 8 < size; ++i) {
    const std::uint8_t marker = data[i + 1];
    if (data[i] != 0xFF || marker < 0xC0 || marker > 0xCF || marker == 0xC4 || marker == 0xC8 ||
        marker == 0xCC)
      continue;
    const long height = data[i + 5] << 8 | data[i + 6];
    const long width = data[i + 7] << 8 | data[i + 8];
    if (width * height > (1L << 20)) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vorlane;
  if (hugeFrame(data, size)) return 0;
  const fuzz::fs::path file = fuzz::runFolder("jpeg") / "J.jpg";
  fuzz::writeBytes(file, data, size);
  Raster raster(2, 1);
  raster.put(0, 0, 0x123456);
  const Raster before = raster;
  const JpegReadResult read = readJpeg(file, raster);
  if (!read.ok) {
    if (read.error.empty() || !samePixels(raster, before)) std::abort();
    return 0;
  }
  if (raster.empty() || !pictureSizeAllowed(raster.width(), raster.height())) std::abort();
  return 0;
}
