/*
 * Tests the BMP encoder and decoder: 24-bit round trips and a hand-built fixture, writing and
 * reading real files, decoding of each supported depth, header and compression, and refusal of
 * malformed input with exact error texts. Files are put together in memory from BmpParts by
 * buildBmp, so each case sets only the fields it needs, and decode hands a byte buffer straight to
 * decodeBmp. Malformed cases start from a valid file and cut it, patch a field at a fixed offset,
 * or change one BmpParts field; every refusal must leave the target raster as it was.
 */
#include "core/BmpFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/TestHost.h"

namespace vorlane {
namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

// Writes the low 16 bits little-endian: 0x1234 becomes 34 12.
void appendU16(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void appendU32(Bytes& out, std::uint32_t v) {
  // Low half first, so the whole word is little-endian.
  appendU16(out, v & 0xFFFF);
  appendU16(out, v >> 16);
}

void appendBytes(Bytes& out, const Bytes& more) {
  out.insert(out.end(), more.begin(), more.end());
}

// A bitmap file put together field by field.
struct BmpParts {
  // Signed, as in the file; a negative height stores the rows top first.
  std::int32_t width = 1;
  std::int32_t height = 1;
  std::uint16_t bitDepth = 24;
  // The cases use 0 for none, 1 for RLE8, 2 for RLE4 and 3 for bit fields.
  std::uint32_t compression = 0;
  std::uint32_t headerSize = 40;
  // Palette entry count written to the header; 0 makes the decoder expect the full 2^depth
  // entries, as the case with 256 implied entries shows.
  std::uint32_t coloursUsed = 0;
  Bytes masks{};    // after a 40-byte header, or inside a 108/124-byte one
  Bytes palette{};  // raw entries: 4 bytes each (3 with the 12-byte header)
  Bytes pixels{};
};

// 12-byte core header: size, width, height, planes and depth, with width and height cut to their
// low 16 bits.
Bytes coreHeader(const BmpParts& p) {
  Bytes h;
  appendU32(h, 12);
  appendU16(h, static_cast<std::uint32_t>(p.width));
  appendU16(h, static_cast<std::uint32_t>(p.height));
  appendU16(h, 1);
  appendU16(h, p.bitDepth);
  return h;
}

// 40-byte info header, or a longer one with the masks inside it and zeros after them.
Bytes infoHeader(const BmpParts& p) {
  Bytes h;
  appendU32(h, p.headerSize);
  appendU32(h, static_cast<std::uint32_t>(p.width));
  appendU32(h, static_cast<std::uint32_t>(p.height));
  appendU16(h, 1);
  appendU16(h, p.bitDepth);
  appendU32(h, p.compression);
  // Image size field: the number of pixel bytes given.
  appendU32(h, static_cast<std::uint32_t>(p.pixels.size()));
  // 3780 pixels per metre in both directions, as the hand-built fixture also expects.
  appendU32(h, 3780);
  appendU32(h, 3780);
  // Colours used, then colours important, which is always 0 here.
  appendU32(h, p.coloursUsed);
  appendU32(h, 0);
  if (p.headerSize > 40) {
    appendBytes(h, p.masks);
    // Masks start at offset 40 of a V4 or V5 header, and the resize pads the rest of it with zeros
    // up to headerSize.
    h.resize(p.headerSize, 0);
  }
  return h;
}

Bytes buildBmp(const BmpParts& p) {
  Bytes body = p.headerSize == 12 ? coreHeader(p) : infoHeader(p);
  // With a 40-byte header the masks follow the header, before the palette.
  if (p.headerSize == 40) appendBytes(body, p.masks);
  appendBytes(body, p.palette);
  Bytes file = {'B', 'M'};
  // File size: the 14-byte file header plus header, masks, palette and pixels.
  appendU32(file, static_cast<std::uint32_t>(14 + body.size() + p.pixels.size()));
  appendU32(file, 0);
  // Pixel data offset: straight after the palette.
  appendU32(file, static_cast<std::uint32_t>(14 + body.size()));
  appendBytes(file, body);
  appendBytes(file, p.pixels);
  return file;
}

BmpReadResult decode(const Bytes& file, Raster& raster) {
  return decodeBmp(file.data(), file.size(), raster);
}

BmpReadResult decode(const std::string& file, Raster& raster) {
  // Treats the encoder's chars as bytes, so encodeBmp output can be decoded in place.
  return decodeBmp(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(), raster);
}

// Rows top first.
void expectPixels(const Raster& raster, const std::vector<std::vector<Colour>>& rows) {
  // The height and each row's width are checked first, so a wrong size stops before at() is called
  // out of range.
  ASSERT_EQ(raster.height(), static_cast<int>(rows.size()));
  for (int y = 0; y < raster.height(); ++y) {
    ASSERT_EQ(raster.width(), static_cast<int>(rows[y].size()));
    for (int x = 0; x < raster.width(); ++x)
      EXPECT_EQ(raster.at(x, y), rows[y][x]) << "pixel " << x << "," << y;
  }
}

std::string readWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Raster patterned(int width, int height) {
  Raster raster(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) raster.put(x, y, composeColour(x * 40 + 1, y * 50 + 2, x + y));
  return raster;
}

// ---- writing and reading 24-bit files ----------------------------------------------------

TEST(BmpFile, RoundTripsEveryRowPadding) {
  // width * 3 mod 4 takes all four values across these widths, and 33 adds a longer row.
  for (int width : {1, 2, 3, 4, 5, 7, 33}) {
    for (int height : {1, 2, 3}) {
      const Raster original = patterned(width, height);
      const std::string file = encodeBmp(original);
      // Rows pad to a multiple of four bytes: width 5 gives 15 bytes, rounded up to 16.
      const std::size_t stride = (width * 3 + 3) / 4 * 4;
      // 54 bytes of file and info header come before the pixels.
      EXPECT_EQ(file.size(), 54 + stride * height);
      // A 1 x 1 target shows that decoding resizes the raster to the file's size.
      Raster read(1, 1);
      read.canvas().brush.colour = 0x123456;
      const BmpReadResult result = decode(file, read);
      ASSERT_TRUE(result.ok) << result.error;
      EXPECT_TRUE(result.trueColour());
      EXPECT_TRUE(samePixels(read, original)) << width << "x" << height;
      EXPECT_EQ(read.canvas().brush.colour, 0x123456u);  // the canvas state stays
    }
  }
}

// 6 x 5, a red block on blue, the top-left pixel distinct: shows row order (bottom-up) and
// byte order (blue, green, red) against a file written out by hand.
TEST(BmpFile, AsymmetricFixtureMatchesHandBuiltFile) {
  const Colour corner = composeColour(0x12, 0x34, 0x56);
  const char* rows[] = {"Cbbbbb", "brrbbb", "brrbbb", "brrbbb", "bbbbbb"};
  Raster raster(6, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x) {
      const char c = rows[y][x];
      raster.put(x, y, c == 'C' ? corner : c == 'r' ? colours::Red : colours::Blue);
    }

  Bytes expected = {'B',  'M',  154, 0, 0, 0,         // file size: 54 + 5 rows of 20 bytes
                    0,    0,    0,   0,               // reserved
                    54,   0,    0,   0,               // pixel data offset
                    40,   0,    0,   0,               // header size
                    6,    0,    0,   0,               // width
                    5,    0,    0,   0,               // height, positive: bottom row first
                    1,    0,    24,  0,               // planes, bits per pixel
                    0,    0,    0,   0,               // no compression
                    100,  0,    0,   0,               // image size
                    0xC4, 0x0E, 0,   0,               // 3780 pixels per metre horizontally (96 dpi)
                    0xC4, 0x0E, 0,   0,               // and vertically
                    0,    0,    0,   0, 0, 0, 0, 0};  // colours used, important
  for (int y = 4; y >= 0; --y) {
    for (int x = 0; x < 6; ++x) {
      const char c = rows[y][x];
      if (c == 'C') appendBytes(expected, {0x56, 0x34, 0x12});
      if (c == 'r') appendBytes(expected, {0x00, 0x00, 0xFF});
      if (c == 'b') appendBytes(expected, {0xFF, 0x00, 0x00});
    }
    appendBytes(expected, {0, 0});  // 18 bytes padded to 20
  }

  const std::string file = encodeBmp(raster);
  EXPECT_EQ(Bytes(file.begin(), file.end()), expected);
  // A default-constructed raster is also a valid target.
  Raster read;
  ASSERT_TRUE(decode(expected, read).ok);
  EXPECT_TRUE(samePixels(read, raster));
}

TEST(BmpFile, WritesAndReadsFiles) {
  testing::TempFolder folder;
  const Raster original = patterned(7, 3);
  const WriteResult written = writeBmp("picture.bmp", original);
  ASSERT_TRUE(written.ok) << written.error;
  // The file on disk holds exactly encodeBmp's bytes.
  EXPECT_EQ(readWholeFile("picture.bmp"), encodeBmp(original));
  // Writing again replaces the file; no temporary file stays behind.
  ASSERT_TRUE(writeBmp("picture.bmp", original).ok);
  // Only picture.bmp is in the folder after the second write.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);

  Raster read;
  const BmpReadResult result = readBmp("picture.bmp", read);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.bitDepth, 24);
  EXPECT_TRUE(samePixels(read, original));
}

TEST(BmpFile, WriteFailuresCarryTheSystemTextAndLeaveNoFile) {
  testing::TempFolder folder;
  const Raster raster = patterned(2, 2);
  const WriteResult missingFolder = writeBmp("missing/picture.bmp", raster);
  EXPECT_FALSE(missingFolder.ok);
  // The error is the strerror text of the errno the failing call set.
  EXPECT_EQ(missingFolder.error, std::strerror(ENOENT));

  fs::create_directory("taken");  // renaming a file over a folder fails
  const WriteResult overFolder = writeBmp("taken", raster);
  EXPECT_FALSE(overFolder.ok);
  EXPECT_EQ(overFolder.error, std::strerror(EISDIR));
  // The folder is still the only entry, so the failed write left no file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);

  // An empty raster is refused and no file is created.
  EXPECT_FALSE(writeBmp("empty.bmp", Raster()).ok);
  EXPECT_FALSE(fs::exists("empty.bmp"));
}

TEST(BmpFile, ReadFailuresLeaveTheRasterAlone) {
  testing::TempFolder folder;
  Raster raster = patterned(2, 2);
  const Raster before = raster;

  const BmpReadResult missing = readBmp("missing.bmp", raster);
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.error, std::strerror(ENOENT));

  // A sparse file just over the limit is refused before anything is read.
  const int fd = ::open("huge.bmp", O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  // ftruncate makes a 513 MiB file without writing its data, and readBmp refuses it by size alone.
  ASSERT_EQ(::ftruncate(fd, 513LL * 1024 * 1024), 0);
  ::close(fd);
  const BmpReadResult huge = readBmp("huge.bmp", raster);
  EXPECT_FALSE(huge.ok);
  EXPECT_EQ(huge.error, "file too large");

  // Reading a directory fails as well.
  EXPECT_FALSE(readBmp(".", raster).ok);
  // None of the three failed reads changed the raster.
  EXPECT_TRUE(samePixels(raster, before));
}

// ---- decoding other depths ---------------------------------------------------------------

constexpr Colour c0 = composeColour(10, 20, 30);
constexpr Colour c1 = composeColour(200, 100, 50);
constexpr Colour c2 = composeColour(1, 2, 3);

// Entries in the file's blue, green, red(, reserved) order.
Bytes paletteOf(std::initializer_list<Colour> colours, int entryBytes = 4) {
  Bytes out;
  for (Colour c : colours) {
    appendBytes(out, {static_cast<std::uint8_t>(blueOf(c)), static_cast<std::uint8_t>(greenOf(c)),
                      static_cast<std::uint8_t>(redOf(c))});
    // The 12-byte core header uses 3-byte entries, without the reserved byte.
    if (entryBytes == 4) out.push_back(0);
  }
  return out;
}

// One decode case: the file parts, the bit depth the result must report and the pixels expected.
struct DepthCase {
  const char* name;
  BmpParts parts;
  int bitDepth;
  std::vector<std::vector<Colour>> rows;  // top first
};

// Each case is the smallest file for one depth, header or compression; the pixel data runs bottom
// row first, each row padded to four bytes, unless the height is negative.
std::vector<DepthCase> depthCases() {
  // Full 5-bit and 6-bit green fields decode to colours::Lime, so it stands for full green.
  const Colour red = colours::Red, green = colours::Lime, blue = colours::Blue;
  const Colour grey16 = composeColour(132, 132, 132);  // 5 bits of 16/31 -> 132
  const Colour green32 = composeColour(0, 130, 0);     // 6 bits of 32/63 -> 130
  // In the 1-bit case the first row in the data is the bottom one: 0xA0 gives bits 1 0 1, that is
  // c1 c0 c1, and 0x60 gives 0 1 1 for the top row. In the 4-bit case 0x12 0x00 gives indices 1,
  // 2, 0. The 5-5-5 words 0x7C00, 0x03E0 and 0x001F are full red, green and blue, and 0x4210 holds
  // 16 in each field. The RGBX masks put red in the lowest byte, so bytes 10 20 30 read as c0.
  return {
      {"1-bit",
       {.width = 3,
        .height = 2,
        .bitDepth = 1,
        .palette = paletteOf({c0, c1}),
        .pixels = {0xA0, 0, 0, 0, 0x60, 0, 0, 0}},
       1,
       {{c0, c1, c1}, {c1, c0, c1}}},
      {"4-bit, short palette",
       {.width = 3,
        .height = 1,
        .bitDepth = 4,
        .coloursUsed = 3,
        .palette = paletteOf({c0, c1, c2}),
        .pixels = {0x12, 0x00, 0, 0}},
       4,
       {{c1, c2, c0}}},
      {"8-bit",
       {.width = 2,
        .height = 2,
        .bitDepth = 8,
        .coloursUsed = 3,
        .palette = paletteOf({c0, c1, c2}),
        .pixels = {2, 1, 0, 0, 0, 2, 0, 0}},
       8,
       {{c0, c2}, {c2, c1}}},
      {"16-bit 5-5-5",
       {.width = 4,
        .height = 1,
        .bitDepth = 16,
        .pixels = {0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0x10, 0x42}},
       16,
       {{red, green, blue, grey16}}},
      {"16-bit 5-6-5 masks",
       {.width = 2,
        .height = 1,
        .bitDepth = 16,
        .compression = 3,
        .masks = {0x00, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0},
        .pixels = {0xE0, 0x07, 0x00, 0x04}},
       16,
       {{green, green32}}},
      {"32-bit BGRX",
       {.width = 2, .height = 1, .bitDepth = 32, .pixels = {30, 20, 10, 0xEE, 50, 100, 200, 0}},
       32,
       {{c0, c1}}},
      {"32-bit masks in RGBX order",
       {.width = 1,
        .height = 1,
        .bitDepth = 32,
        .compression = 3,
        .masks = {0xFF, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0},
        .pixels = {10, 20, 30, 0}},
       32,
       {{c0}}},
      {"V4 header, 5-6-5 masks",
       {.width = 1,
        .height = 1,
        .bitDepth = 16,
        .compression = 3,
        .headerSize = 108,
        .masks = {0x00, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0},
        .pixels = {0x1F, 0, 0, 0}},
       16,
       {{blue}}},
      {"V5 header, 24-bit",
       {.width = 1, .height = 2, .headerSize = 124, .pixels = {30, 20, 10, 0, 50, 100, 200, 0}},
       24,
       {{c1}, {c0}}},
      {"core header, 1-bit",
       {.width = 2,
        .height = 1,
        .bitDepth = 1,
        .headerSize = 12,
        .palette = paletteOf({c0, c1}, 3),
        .pixels = {0x40, 0, 0, 0}},
       1,
       {{c0, c1}}},
      {"core header, 24-bit",
       {.width = 1, .height = 1, .headerSize = 12, .pixels = {3, 2, 1, 0}},
       24,
       {{c2}}},
      {"top-down rows",
       {.width = 1, .height = -2, .pixels = {30, 20, 10, 0, 50, 100, 200, 0}},
       24,
       {{c0}, {c1}}},
      // Bottom row: a run of four 1s, end of line; top row: literal 2 0 1 (padded), end of
      // bitmap. The pixel no run reaches takes entry 0.
      {"RLE8 runs and literals",
       {.width = 4,
        .height = 2,
        .bitDepth = 8,
        .compression = 1,
        .coloursUsed = 3,
        .palette = paletteOf({c0, c1, c2}),
        .pixels = {4, 1, 0, 0, 0, 3, 2, 0, 1, 0, 0, 1}},
       8,
       {{c2, c0, c1, c0}, {c1, c1, c1, c1}}},
      {"RLE8 delta",
       {.width = 3,
        .height = 2,
        .bitDepth = 8,
        .compression = 1,
        .coloursUsed = 3,
        .palette = paletteOf({c0, c1, c2}),
        .pixels = {0, 2, 1, 1, 1, 2, 0, 1}},
       8,
       {{c0, c2, c0}, {c0, c0, c0}}},
      // Bottom row: five pixels alternating 1 and 2; top row: literal 2 1 0, then two 1s.
      {"RLE4",
       {.width = 5,
        .height = 2,
        .bitDepth = 4,
        .compression = 2,
        .coloursUsed = 3,
        .palette = paletteOf({c0, c1, c2}),
        .pixels = {5, 0x12, 0, 0, 0, 3, 0x21, 0x00, 2, 0x11, 0, 0, 0, 1}},
       4,
       {{c2, c1, c0, c1, c1}, {c1, c2, c1, c2, c1}}},
  };
}

// In the RLE8 delta case, 0 2 1 1 moves one pixel right and one row up, 1 2 writes one c2 there,
// and 0 1 ends the bitmap; the pixels no run reaches take entry 0.
TEST(BmpFile, DecodesEveryDepth) {
  for (const DepthCase& c : depthCases()) {
    SCOPED_TRACE(c.name);
    Raster raster;
    const BmpReadResult result = decode(buildBmp(c.parts), raster);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.bitDepth, c.bitDepth);
    // trueColour() holds only for 24-bit results.
    EXPECT_EQ(result.trueColour(), c.bitDepth == 24);
    expectPixels(raster, c.rows);
  }
}

// ---- malformed files ---------------------------------------------------------------------

BmpParts valid24() {
  // 2 x 2 at 24 bits: 6-byte rows padded to 8, so 16 pixel bytes.
  return {.width = 2, .height = 2, .pixels = Bytes(16, 0x40)};
}

// Two index bytes padded to four, with only the two palette entries that coloursUsed names.
BmpParts valid8() {
  return {.width = 2,
          .height = 1,
          .bitDepth = 8,
          .coloursUsed = 2,
          .palette = paletteOf({c0, c1}),
          .pixels = {0, 1, 0, 0}};
}

// Two pixels wide with a two-entry palette; data holds the raw RLE8 pairs and escapes, and a
// negative height gives a top-down file.
BmpParts rle8(Bytes data, std::int32_t height = 2) {
  return {.width = 2,
          .height = height,
          .bitDepth = 8,
          .compression = 1,
          .coloursUsed = 2,
          .palette = paletteOf({c0, c1}),
          .pixels = std::move(data)};
}

// One row two pixels wide, each data byte after a count packing two 4-bit indices.
BmpParts rle4(Bytes data) {
  return {.width = 2,
          .height = 1,
          .bitDepth = 4,
          .compression = 2,
          .coloursUsed = 2,
          .palette = paletteOf({c0, c1}),
          .pixels = std::move(data)};
}

// Changes a copy of the parts and builds a file from it.
template <typename Change>
Bytes changed(BmpParts parts, Change change) {
  change(parts);
  return buildBmp(parts);
}

// Patches four bytes little-endian; offset 10 is the pixel data offset field and offset 14 the
// header size field.
Bytes withU32At(Bytes file, std::size_t offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) file[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
  return file;
}

Bytes withByteAt(Bytes file, std::size_t offset, std::uint8_t value) {
  file[offset] = value;
  return file;
}

// The cases only shorten files, keeping the first size bytes.
Bytes cutTo(Bytes file, std::size_t size) {
  file.resize(size);
  return file;
}

// A file that must be refused with exactly this error text.
struct MalformedCase {
  const char* name;
  Bytes file;
  const char* error;
};

std::vector<MalformedCase> malformedCases() {
  // valid24 builds 14 + 40 header bytes and 16 pixel bytes, 70 in all, so a cut to 10 ends inside
  // the file header, one to 16 inside the header size field, and one to 40 inside the info header.
  const Bytes good = buildBmp(valid24());
  // In valid8's file the header ends at 54 and the two palette entries fill 54 to 62, so offset 56
  // lands inside the palette and a cut to 60 leaves the palette short.
  return {
      {"empty", {}, "truncated file header"},
      {"cut file header", cutTo(good, 10), "truncated file header"},
      {"wrong magic", withByteAt(good, 1, 'A'), "not a BMP file"},
      {"cut before header size", cutTo(good, 16), "truncated bitmap header"},
      {"cut info header", cutTo(good, 40), "truncated bitmap header"},
      {"unknown header size", withU32At(good, 14, 64), "unsupported bitmap header"},
      {"zero width", changed(valid24(), [](auto& p) { p.width = 0; }), "bad picture size"},
      {"negative width", changed(valid24(), [](auto& p) { p.width = -2; }), "bad picture size"},
      {"zero height", changed(valid24(), [](auto& p) { p.height = 0; }), "bad picture size"},
      {"100000 x 100000", changed(valid24(), [](auto& p) { p.width = p.height = 100000; }),
       "picture too large"},
      {"32768 wide", changed(valid24(), [](auto& p) { p.width = 32768; }), "picture too large"},
      {"most negative height", changed(valid24(), [](auto& p) { p.height = INT32_MIN; }),
       "picture too large"},
      {"over 64M pixels",
       changed(valid24(),
               [](auto& p) {
                 // 8192 x 8193 is 67,117,056 pixels, 8192 more than 64M (67,108,864).
                 p.width = 8192;
                 p.height = 8193;
               }),
       "picture too large"},
      {"core header too wide",
       changed(valid24(),
               [](auto& p) {
                 // 40000 fits the core header's 16-bit width field and is still refused as too
                 // large, as 32768 is with the 40-byte header.
                 p.headerSize = 12;
                 p.width = 40000;
               }),
       "picture too large"},
      {"pixel rows missing", cutTo(good, good.size() - 8), "truncated pixel data"},
      {"last byte missing", cutTo(good, good.size() - 1), "truncated pixel data"},
      {"rows claimed beyond the data",
       changed(valid24(), [](auto& p) { p.width = p.height = 1000; }), "truncated pixel data"},
      {"offset past the end", withU32At(good, 10, 5000), "bad pixel data offset"},
      {"offset inside the header", withU32At(good, 10, 20), "bad pixel data offset"},
      {"offset inside the palette", withU32At(buildBmp(valid8()), 10, 56), "bad pixel data offset"},
      {"JPEG compression", changed(valid24(), [](auto& p) { p.compression = 4; }),
       "unsupported compression"},
      {"RLE8 at 24 bits", changed(valid24(), [](auto& p) { p.compression = 1; }),
       "RLE8 compression needs 8 bits per pixel"},
      {"bit fields at 8 bits", changed(valid8(), [](auto& p) { p.compression = 3; }),
       "bit-field compression needs 16 or 32 bits per pixel"},
      {"2 bits per pixel", changed(valid24(), [](auto& p) { p.bitDepth = 2; }),
       "unsupported bit depth"},
      {"0 bits per pixel", changed(valid24(), [](auto& p) { p.bitDepth = 0; }),
       "unsupported bit depth"},
      {"core header at 16 bits",
       changed(valid24(),
               [](auto& p) {
                 p.headerSize = 12;
                 p.bitDepth = 16;
               }),
       "unsupported bit depth"},
      {"256 entries implied but 2 present", changed(valid8(), [](auto& p) { p.coloursUsed = 0; }),
       "truncated palette"},
      {"palette beyond the file", cutTo(buildBmp(valid8()), 60), "truncated palette"},
      {"palette too large", changed(valid8(), [](auto& p) { p.coloursUsed = 300; }),
       "palette larger than the bit depth allows"},
      {"index beyond the palette", changed(valid8(), [](auto& p) { p.pixels[1] = 2; }),
       "palette index out of range"},
      {"4-bit index beyond the palette",
       changed(valid8(),
               [](auto& p) {
                 // At 4 bits 0x13 packs indices 1 and 3, and 3 is beyond the two-entry palette.
                 p.bitDepth = 4;
                 p.pixels[0] = 0x13;
               }),
       "palette index out of range"},
      {"masks not contiguous",
       changed(valid24(),
               [](auto& p) {
                 // The bytes F0 F0 make the red mask 0xF0F0, with a gap between its set bits.
                 p.bitDepth = 16;
                 p.compression = 3;
                 p.masks = {0xF0, 0xF0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
               }),
       "colour mask not contiguous"},
      {"mask wider than the pixel",
       changed(valid24(),
               [](auto& p) {
                 // The bytes 00 00 01 00 make the red mask 0x00010000, a bit above the 16 bits of
                 // a pixel.
                 p.bitDepth = 16;
                 p.compression = 3;
                 p.masks = {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
               }),
       "colour mask wider than the pixel"},
      {"masks beyond the file",
       cutTo(changed(valid24(),
                     [](auto& p) {
                       // No masks are given, and the cut to 58 leaves just four bytes where the
                       // twelve mask bytes should start at 54.
                       p.bitDepth = 16;
                       p.compression = 3;
                     }),
             58),
       "truncated colour masks"},
      {"RLE run past the row end", buildBmp(rle8({3, 1, 0, 1})), "RLE run past the row end"},
      {"RLE literal past the row end", buildBmp(rle8({0, 3, 1, 1, 1, 0, 0, 1})),
       "RLE run past the row end"},
      {"RLE delta past the top", buildBmp(rle8({0, 2, 0, 3, 0, 1})),
       "RLE data past the picture end"},
      {"RLE delta past the right edge", buildBmp(rle8({0, 2, 3, 0, 0, 1})),
       "RLE data past the picture end"},
      {"RLE end of line past the top", buildBmp(rle8({0, 0, 0, 0, 0, 0, 0, 1})),
       "RLE data past the picture end"},
      {"RLE run above the last row", buildBmp(rle8({0, 0, 0, 0, 1, 1, 0, 1})),
       "RLE run past the row end"},
      {"RLE data ends early", buildBmp(rle8({2, 1, 0, 0})), "truncated RLE data"},
      {"RLE pair cut in half", buildBmp(rle8({2})), "truncated RLE data"},
      {"RLE literal cut short", buildBmp(rle8({0, 4, 1, 1})), "truncated RLE data"},
      {"RLE delta cut short", buildBmp(rle8({0, 2, 1})), "truncated RLE data"},
      {"RLE index beyond the palette", buildBmp(rle8({2, 5, 0, 1})), "palette index out of range"},
      {"RLE4 run past the row end", buildBmp(rle4({3, 0x11, 0, 1})), "RLE run past the row end"},
      {"RLE4 index beyond the palette", buildBmp(rle4({2, 0x13, 0, 1})),
       "palette index out of range"},
      {"top-down RLE", buildBmp(rle8({0, 1}, -2)), "a compressed bitmap cannot be top-down"},
  };
}

// In the RLE cases, 3 1 runs three pixels into a two-pixel row, 0 2 0 3 is a delta three rows up,
// repeated 0 0 end-of-line escapes climb past the top row, and 2 1 0 0 stops after the bottom row
// with the top row still unwritten.
TEST(BmpFile, RefusesMalformedFilesAndKeepsTheRaster) {
  for (const MalformedCase& c : malformedCases()) {
    SCOPED_TRACE(c.name);
    // A fresh 3 x 2 raster each case, compared afterwards to show that a failed decode writes
    // nothing.
    Raster raster = patterned(3, 2);
    const Raster before = raster;
    const BmpReadResult result = decode(c.file, raster);
    EXPECT_FALSE(result.ok);
    // The error text must match exactly.
    EXPECT_EQ(result.error, c.error);
    EXPECT_TRUE(samePixels(raster, before));
  }
}

// Two runs, each ended by 0 0, fill the bottom row with c1 and the top with c0; the data then
// stops without the 0 1 end-of-bitmap escape and is still accepted.
TEST(BmpFile, AcceptsRleWithoutEndMarkerOnceEveryRowIsDone) {
  Raster raster;
  const BmpReadResult result = decode(buildBmp(rle8({2, 1, 0, 0, 2, 0, 0, 0})), raster);
  ASSERT_TRUE(result.ok) << result.error;
  expectPixels(raster, {{c0, c0}, {c1, c1}});
}

}  // namespace
}  // namespace vorlane
