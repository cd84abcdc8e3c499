// Feeds arbitrary files to the vista font reader: a file is either refused with its name in the
// reason or holds a font that writes out and reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzFiles.h"
#include "drawing/VistaFontFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vorlane;
  const fuzz::fs::path file = fuzz::runFolder("vista-font") / "F.vft";
  fuzz::writeBytes(file, data, size);
  const VistaFontRead read = readVistaFontFile(file);
  if (!read.ok) {
    if (read.error.rfind(file.string() + ": ", 0) != 0) std::abort();
    return 0;
  }
  const VistaFontRead again = decodeVistaFont(encodeVistaFont(read.font));
  if (!again.ok || !(again.font == read.font)) std::abort();
  return 0;
}
