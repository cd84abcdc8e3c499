// Feeds arbitrary files to the palette readers of the 16- and 256-colour sets: a file with room
// for every entry is read, any other is reported once and refused.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "../support/TestHost.h"
#include "FuzzFiles.h"
#include "colours/PaletteFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vorlane;
  const fuzz::fs::path file = fuzz::runFolder("palette") / "P.2CP";
  fuzz::writeBytes(file, data, size);
  testing::TestHost host;
  Colours16 colours16;
  std::array<Colour, 256> colours256{};
  const bool read16 = readPalette16(host, file, colours16);
  const bool read256 = readPalette256(host, file, colours256);
  if (read16 != (size >= 16 * 4) || read256 != (size >= 256 * 4)) std::abort();
  const std::size_t reports = (read16 ? 0 : 1) + (read256 ? 0 : 1);
  if (host.messages.size() != reports) std::abort();
  return 0;
}
