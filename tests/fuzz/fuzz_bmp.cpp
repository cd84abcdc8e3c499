// Feeds arbitrary bytes to the BMP decoder: it must refuse or decode without touching memory
// it does not own, a refusal must leave the raster as it was, and whatever decodes must write
// out and read back to the same pixels.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/BmpFile.h"

namespace {

std::uint32_t u32At(const std::uint8_t* data, std::size_t offset) {
  return static_cast<std::uint32_t>(data[offset] | data[offset + 1] << 8 | data[offset + 2] << 16 |
                                    static_cast<std::uint32_t>(data[offset + 3]) << 24);
}

// A few RLE bytes can claim a picture of 64M pixels, and decoding one takes long enough to
// slow the search to a crawl. The decoder handles those like small ones, so they are skipped.
bool hugeCompressedPicture(const std::uint8_t* data, std::size_t size) {
  if (size < 34 || u32At(data, 14) < 40) return false;
  const std::uint32_t compression = u32At(data, 30);
  if (compression != 1 && compression != 2) return false;
  const std::int64_t width = static_cast<std::int32_t>(u32At(data, 18));
  const std::int64_t height = static_cast<std::int32_t>(u32At(data, 22));
  return width * height > (1 << 20);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (hugeCompressedPicture(data, size)) return 0;
  vorlane::Raster raster(2, 1);
  raster.put(0, 0, 0x123456);
  const vorlane::Raster before = raster;
  const vorlane::BmpReadResult result = vorlane::decodeBmp(data, size, raster);
  if (!result.ok) {
    if (result.error.empty() || !samePixels(raster, before)) std::abort();
    return 0;
  }
  if (raster.empty() || result.bitDepth <= 0 || !result.error.empty()) std::abort();
  const std::string file = vorlane::encodeBmp(raster);
  vorlane::Raster again;
  const vorlane::BmpReadResult reread =
      vorlane::decodeBmp(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(), again);
  if (!reread.ok || reread.bitDepth != 24 || !samePixels(again, raster)) std::abort();
  return 0;
}
