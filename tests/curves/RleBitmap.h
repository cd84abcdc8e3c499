#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/Colour.h"
#include "core/Raster.h"

namespace vorlane::testing {

// An 8-bit run-length encoded bitmap of a picture with at most 256 colours (none when it has
// more): the form the curves' reference pictures are kept in, small and readable by readBmp
// and by any viewer.
inline std::optional<std::string> encodeRle8(const Raster& r) {
  std::map<Colour, int> palette;
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x)
      if (palette.emplace(r.at(x, y), static_cast<int>(palette.size())).first->second > 255)
        return std::nullopt;
  std::string pixels;
  for (int y = r.height() - 1; y >= 0; --y) {
    for (int x = 0; x < r.width();) {
      const Colour c = r.at(x, y);
      int run = 1;
      while (x + run < r.width() && run < 255 && r.at(x + run, y) == c) ++run;
      pixels += static_cast<char>(run);
      pixels += static_cast<char>(palette.at(c));
      x += run;
    }
    pixels += std::string("\0\0", 2);  // end of the row
  }
  pixels += std::string("\0\1", 2);  // end of the picture
  std::string out;
  const auto u16 = [&](std::uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
  };
  const auto u32 = [&](std::uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  const std::uint32_t offset = 14 + 40 + 4 * static_cast<std::uint32_t>(palette.size());
  out += "BM";
  u32(offset + static_cast<std::uint32_t>(pixels.size()));
  u32(0);
  u32(offset);
  u32(40);
  u32(static_cast<std::uint32_t>(r.width()));
  u32(static_cast<std::uint32_t>(r.height()));
  u16(1);
  u16(8);
  u32(1);  // RLE8
  u32(static_cast<std::uint32_t>(pixels.size()));
  u32(3780);
  u32(3780);
  u32(static_cast<std::uint32_t>(palette.size()));
  u32(0);
  std::string entries(4 * palette.size(), '\0');
  for (const auto& [colour, index] : palette) {
    entries[4 * index] = static_cast<char>(blueOf(colour));
    entries[4 * index + 1] = static_cast<char>(greenOf(colour));
    entries[4 * index + 2] = static_cast<char>(redOf(colour));
  }
  return out + entries + pixels;
}

}  // namespace vorlane::testing
