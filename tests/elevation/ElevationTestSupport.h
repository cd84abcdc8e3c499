/*
 * Shared helpers for the elevation tests. They provide colour sets whose entries differ from each
 * other and from the backdrop, height grids built column by column, and 32-bit little-endian grid
 * files written and read back. They also split CRLF text and supply a fixture holding a temporary
 * folder, a recording host and a session with only the elevation module registered. The fixture's
 * members are declared folder, host, session, so the folder exists and the host is built before
 * the session that is given it.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/Dispatch.h"
#include "core/Session.h"
#include "elevation/ElevationModel.h"
#include "elevation/ElevationModule.h"
#include "support/TestHost.h"
#include "support/TestRegistry.h"

namespace vorlane::testing {

// Colour sets in which every entry, and the background, can be told apart.
inline Colour colour16(int i) {
  // Components run from 10, 20 and 30 upward, so for i in 0..15 each entry is distinct and none is
  // zero.
  return composeColour(10 + i, 20 + i, 30 + i);
}
inline Colour colour256(int i) {
  // The third component stays 77 for every k, so at most one component is ever zero and no entry
  // equals kBackdrop, which has two zero bytes.
  return composeColour(i, 255 - i, 77);
}
inline constexpr Colour kBackdrop = 0x0000FF;  // pure red

// Heights column by column from a function of (column, row).
inline std::vector<std::int32_t> gridOf(int columns, int rows,
                                        const std::function<std::int32_t(int, int)>& height) {
  // Entry c * rows + r holds height(c, r); for example gridOf(2, 3, f) gives f(0,0), f(0,1),
  // f(0,2), f(1,0), f(1,1), f(1,2).
  std::vector<std::int32_t> heights;
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < rows; ++r) heights.push_back(height(c, r));
  return heights;
}

inline void writeBin(const std::string& file, const std::vector<std::int32_t>& heights) {
  std::ofstream out(file, std::ios::binary);
  for (std::int32_t h : heights) {
    // The cast to unsigned makes the shifts well defined for negative heights; the bytes go out
    // lowest first, so -1 is written as four bytes of 0xFF.
    const auto v = static_cast<std::uint32_t>(h);
    const char bytes[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF),
                           char(v >> 24)};
    out.write(bytes, 4);
  }
}

inline std::vector<std::int32_t> readBin(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::int32_t> heights;
  unsigned char b[4];
  // A trailing group of 1 to 3 bytes fails the read and is dropped; b[3] is widened to 32 bits
  // before the shift by 24 so a high byte of 128 or more does not overflow int.
  while (in.read(reinterpret_cast<char*>(b), 4))
    heights.push_back(static_cast<std::int32_t>(b[0] | b[1] << 8 | b[2] << 16 |
                                                static_cast<std::uint32_t>(b[3]) << 24));
  return heights;
}

inline std::vector<std::string> linesOf(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Only text ended by "\r\n" becomes a line: anything after the last CRLF, and a file with bare
  // "\n" endings, yields no line for that part.
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// A session over the elevation module and a recording host in a fresh current folder.
struct ElevationFixture {
  TempFolder folder;
  TestHost host;
  Session s{host, registryOf<registerElevation>()};

  explicit ElevationFixture(int width = 64, int height = 48) {
    for (int i = 0; i < 16; ++i) s.state.Colors16.setEntry(i, colour16(i));
    for (int i = 0; i < 256; ++i) s.state.Colors256.setEntry(i, colour256(i));
    s.state.BackgroundColor = kBackdrop;
    // setPictureSize keeps the state's image size and the surface's size in step; tests call it
    // again to change the picture.
    setPictureSize(width, height);
  }
  void setPictureSize(int width, int height) {
    s.state.ImageWidth = width;
    s.state.ImageHeight = height;
    s.ImageSurface.setSize(width, height);
  }
  ElevationModel& model() { return elevationModel(s); }
  void run(const char* handler) { runHandler(s, handler); }
  void set(const char* control, const std::string& text) { s.controls.setText(control, text); }
  void choose(const char* group, int index) { s.controls.setIndex(group, index); }
  // The model held: `heights` of columns x rows with the given metadata.
  void holdModel(int columns, int rows, const std::vector<std::int32_t>& heights,
                 std::int32_t maximum, std::int32_t minimum, std::int32_t type = 0) {
    ElevationModel& m = model();
    // takeGrid receives a copy, so the caller's vector stays usable for expectations; the named
    // size and the levels are written afterwards as separate fields.
    m.takeGrid(std::vector<std::int32_t>(heights), columns, rows);
    m.ElevationWidth = columns;
    m.ElevationHeight = rows;
    m.ElevationMax = maximum;
    m.ElevationMin = minimum;
    m.ElevationModelType = type;
  }
  Colour pixel(int x, int y) const { return s.ImageSurface.at(x, y); }
  // Counts every pixel of the surface that differs from c; 0 means nothing at all was drawn over
  // the fill.
  int pixelsNot(Colour c) const {
    int n = 0;
    for (int y = 0; y < s.ImageSurface.height(); ++y)
      for (int x = 0; x < s.ImageSurface.width(); ++x) n += s.ImageSurface.at(x, y) != c;
    return n;
  }
};

}  // namespace vorlane::testing
