/*
 * Encodes a picture as an 8-bit run-length Windows bitmap. encodeRle8Bmp first scans the rows from
 * the top down and gives each new colour the next palette index, so the palette is in order of
 * first appearance. runs then writes the rows bottom up as count/index byte pairs. The file is the
 * 14-byte file header, the 40-byte info header, 4 bytes per palette entry and then the pixel data.
 */
#include "support/Rle8Bitmap.h"

#include <cstdint>
#include <map>
#include <vector>

namespace vorlane::testing {

namespace {

// Writes the low `bytes` bytes of v, least significant first, as bitmap headers require.
void putLittle(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Runs of one index, up to 255 long, each row ended by an end-of-line escape; rows bottom up.
std::string runs(const Raster& picture, const std::map<Colour, int>& index) {
  std::string out;
  for (int y = picture.height() - 1; y >= 0; --y) {
    int x = 0;
    while (x < picture.width()) {
      const int i = index.at(picture.at(x, y));
      int n = 1;
      while (x + n < picture.width() && n < 255 && index.at(picture.at(x + n, y)) == i) ++n;
      out.push_back(static_cast<char>(n));
      out.push_back(static_cast<char>(i));
      x += n;
    }
    // A zero count followed by 0 ends a line; after row 0 it is followed by 1, which ends the
    // bitmap.
    out.push_back('\0');
    out.push_back(y == 0 ? '\1' : '\0');  // end of bitmap after the top row
  }
  return out;
}

}  // namespace

std::optional<std::string> encodeRle8Bmp(const Raster& picture) {
  std::map<Colour, int> index;
  std::vector<Colour> palette;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (index.emplace(picture.at(x, y), static_cast<int>(palette.size())).second)
        palette.push_back(picture.at(x, y));
  // More than 256 colours cannot be indexed by one byte, and an empty picture has no palette; both
  // give nothing.
  if (palette.size() > 256 || palette.empty()) return std::nullopt;
  const std::string pixels = runs(picture, index);
  // With 3 colours the pixel data starts at 14 + 40 + 12 = 66.
  const std::uint32_t offset = 14 + 40 + 4 * static_cast<std::uint32_t>(palette.size());
  std::string out = "BM";
  putLittle(out, offset + static_cast<std::uint32_t>(pixels.size()), 4);
  putLittle(out, 0, 4);
  putLittle(out, offset, 4);
  putLittle(out, 40, 4);
  putLittle(out, static_cast<std::uint32_t>(picture.width()), 4);
  putLittle(out, static_cast<std::uint32_t>(picture.height()), 4);
  putLittle(out, 1, 2);
  putLittle(out, 8, 2);
  putLittle(out, 1, 4);  // BI_RLE8
  putLittle(out, static_cast<std::uint32_t>(pixels.size()), 4);
  // These two header fields are the horizontal and vertical resolution, both given the same value.
  putLittle(out, 3780, 4);
  putLittle(out, 3780, 4);
  putLittle(out, static_cast<std::uint32_t>(palette.size()), 4);
  putLittle(out, 0, 4);
  for (Colour c : palette) {
    // Palette entries are stored blue, green, red, then a zero byte.
    out.push_back(static_cast<char>(blueOf(c)));
    out.push_back(static_cast<char>(greenOf(c)));
    out.push_back(static_cast<char>(redOf(c)));
    out.push_back('\0');
  }
  return out + pixels;
}

}  // namespace vorlane::testing
