// Feeds arbitrary bytes to the BMP decoder: it must refuse or decode without touching memory
// it does not own, and a refusal must leave the raster as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/BmpFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vorlane::Raster raster(2, 1);
  raster.put(0, 0, 0x123456);
  const vorlane::Raster before = raster;
  const vorlane::BmpReadResult result = vorlane::decodeBmp(data, size, raster);
  if (!result.ok && !samePixels(raster, before)) std::abort();
  if (result.ok) {
    if (raster.empty() || result.bitDepth <= 0 || !result.error.empty()) std::abort();
    // Whatever decodes writes out and reads back to the same pixels.
    const std::string file = vorlane::encodeBmp(raster);
    vorlane::Raster again;
    const vorlane::BmpReadResult reread =
        vorlane::decodeBmp(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(), again);
    if (!reread.ok || !samePixels(again, raster)) std::abort();
  } else if (result.error.empty()) {
    std::abort();
  }
  return 0;
}
