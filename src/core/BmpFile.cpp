/*
 * Decodes BMP files into a Raster and encodes a Raster as a 24-bit BMP. readBmp loads the file
 * with a size cap and passes it to decodeBmp. decodeBmp parses and checks the headers into a
 * Layout, reads masks and palette, then fills a new Raster either row by row or through
 * RleDecoder. Malformed input throws MalformedBmp, which decodeBmp turns into error text, and the
 * caller's raster is replaced only after a full decode. Writing always emits a bottom-up 24-bit
 * picture with a 40-byte info header.
 */
#include "core/BmpFile.h"

#include <bit>
#include <cstring>
#include <new>
#include <vector>

#include "core/PictureLimits.h"
#include "core/RegularFile.h"

namespace vorlane {
namespace {

// Byte sizes of the file header and the four accepted bitmap header kinds; kMaskBytes covers three
// 32-bit colour masks.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kCoreHeaderSize = 12;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kV4HeaderSize = 108;
constexpr std::size_t kV5HeaderSize = 124;
constexpr std::size_t kMaskBytes = 12;
// The largest picture at 32 bits per pixel, with room for headers and a palette.
constexpr std::size_t kMaxFileBytes = kMaxPicturePixels * 4 + 1024 * 1024;
constexpr std::int32_t kPixelsPerMetre = 3780;  // 96 dots per inch

// Compression codes as stored in the BMP header.
enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

// ---- reading ------------------------------------------------------------------------------

// Thrown for malformed input; decodeBmp turns it into the result's error text.
struct MalformedBmp {
  // Points at the string literal passed to fail, so it outlives the throw.
  const char* reason;
};

[[noreturn]] void fail(const char* reason) {
  throw MalformedBmp{reason};
}

// Little-endian fields of the input; every access is checked against its size.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::size_t size() const { return size_; }
  // Written as count <= size - offset so that offset + count can never wrap. An offset equal to
  // size with count 0 passes.
  bool holds(std::size_t offset, std::uint64_t count) const {
    return offset <= size_ && count <= size_ - offset;
  }
  const std::uint8_t* at(std::size_t offset) const { return data_ + offset; }
  // The readers do no bounds checks themselves; each caller tests holds() over the range first.
  std::uint8_t u8(std::size_t offset) const { return data_[offset]; }
  std::uint16_t u16(std::size_t offset) const {
    return static_cast<std::uint16_t>(data_[offset] | data_[offset + 1] << 8);
  }
  std::uint32_t u32(std::size_t offset) const {
    return static_cast<std::uint32_t>(u16(offset)) | static_cast<std::uint32_t>(u16(offset + 2))
                                                         << 16;
  }
  std::int32_t i32(std::size_t offset) const { return static_cast<std::int32_t>(u32(offset)); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

// One colour channel of a 16 or 32-bit pixel.
struct Channel {
  // mask selects the channel's bits in the pixel, shift is the position of its lowest bit and bits
  // is its width. A bits value of 0 means the channel is absent.
  std::uint32_t mask = 0;
  int shift = 0;
  int bits = 0;
};

struct Bgr {
  std::uint8_t blue = 0, green = 0, red = 0;
};

struct Layout {
  std::size_t headerSize = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;  // always positive; topDown tells the row order
  bool topDown = false;
  int bitDepth = 0;
  std::uint32_t compression = kRgb;
  std::uint32_t coloursUsed = 0;
  // These come from a V4 or V5 header, from the 12 bytes after a 40-byte header with bit fields,
  // or from the defaults. masksInHeader tells whether the first case applies.
  std::uint32_t masks[3] = {};  // red, green, blue
  bool masksInHeader = false;
  Channel channels[3];  // from the masks, for 16 and 32-bit pixels
  // Absolute file offset of the pixel data, as given in the file header.
  std::size_t pixelOffset = 0;
};

void readCoreHeader(const Bytes& in, Layout& layout) {
  // The 12-byte core header stores unsigned 16-bit sizes and no compression field, so its pictures
  // stay bottom-up and uncompressed.
  layout.width = in.u16(18);
  layout.height = in.u16(20);
  layout.bitDepth = in.u16(24);
  if (layout.bitDepth != 1 && layout.bitDepth != 4 && layout.bitDepth != 8 && layout.bitDepth != 24)
    fail("unsupported bit depth");
}

void readInfoHeader(const Bytes& in, Layout& layout) {
  layout.width = in.i32(18);
  const std::int32_t height = in.i32(22);
  // A negative height marks rows stored top-down. The negation is done in 64 bits, so -2147483648
  // becomes 2147483648 without overflowing.
  layout.topDown = height < 0;
  layout.height = height < 0 ? -static_cast<std::int64_t>(height) : height;
  layout.bitDepth = in.u16(28);
  layout.compression = in.u32(30);
  layout.coloursUsed = in.u32(46);
  // V4 and V5 headers carry the red, green and blue masks at file offset 54, right after the
  // 40-byte part. readMasks uses them only with bit-field compression.
  if (layout.headerSize >= kV4HeaderSize) {
    for (int i = 0; i < 3; ++i) layout.masks[i] = in.u32(54 + 4 * i);
    layout.masksInHeader = true;
  }
}

void checkDepthAndCompression(const Layout& layout) {
  const int depth = layout.bitDepth;
  switch (layout.compression) {
    case kRgb:
      if (depth != 1 && depth != 4 && depth != 8 && depth != 16 && depth != 24 && depth != 32)
        fail("unsupported bit depth");
      break;
    case kRle8:
      if (depth != 8) fail("RLE8 compression needs 8 bits per pixel");
      break;
    case kRle4:
      if (depth != 4) fail("RLE4 compression needs 4 bits per pixel");
      break;
    case kBitFields:
      if (depth != 16 && depth != 32) fail("bit-field compression needs 16 or 32 bits per pixel");
      break;
    default:
      fail("unsupported compression");
  }
  // RLE rows are always decoded bottom-up, so a negative height with RLE is refused.
  if (layout.topDown && (layout.compression == kRle8 || layout.compression == kRle4))
    fail("a compressed bitmap cannot be top-down");
}

void checkSize(const Layout& layout) {
  // The info header's signed width may be zero or negative and is refused here; pictureSizeAllowed
  // then has the final say on the size.
  if (layout.width <= 0 || layout.height <= 0) fail("bad picture size");
  if (!pictureSizeAllowed(layout.width, layout.height)) fail("picture too large");
}

Layout readLayout(const Bytes& in) {
  // Checks run in file order: the signature, then the header size field, then the presence of the
  // whole header before any of its fields are read.
  if (!in.holds(0, kFileHeaderSize)) fail("truncated file header");
  if (in.u8(0) != 'B' || in.u8(1) != 'M') fail("not a BMP file");
  if (!in.holds(kFileHeaderSize, 4)) fail("truncated bitmap header");
  Layout layout;
  layout.headerSize = in.u32(kFileHeaderSize);
  if (layout.headerSize != kCoreHeaderSize && layout.headerSize != kInfoHeaderSize &&
      layout.headerSize != kV4HeaderSize && layout.headerSize != kV5HeaderSize)
    fail("unsupported bitmap header");
  if (!in.holds(kFileHeaderSize, layout.headerSize)) fail("truncated bitmap header");
  if (layout.headerSize == kCoreHeaderSize)
    readCoreHeader(in, layout);
  else
    readInfoHeader(in, layout);
  checkDepthAndCompression(layout);
  checkSize(layout);
  // Taken as stored; checkPixelOffset validates it once the palette size is known.
  layout.pixelOffset = in.u32(10);
  return layout;
}

// ---- palette and masks --------------------------------------------------------------------

std::size_t afterHeader(const Layout& layout) {
  // With bit fields and a 40-byte header, the three masks sit between the header and the palette,
  // so the palette starts 12 bytes later.
  std::size_t end = kFileHeaderSize + layout.headerSize;
  if (layout.compression == kBitFields && !layout.masksInHeader) end += kMaskBytes;
  return end;
}

std::vector<Bgr> readPalette(const Bytes& in, const Layout& layout) {
  if (layout.bitDepth > 8) return {};
  const std::uint32_t largest = 1u << layout.bitDepth;
  const bool core = layout.headerSize == kCoreHeaderSize;
  // The count is 2^depth for a core header or when the header gives 0. Example: 8 bits with
  // coloursUsed 0 gives 256 entries of 4 bytes, 1024 bytes starting at offset 54.
  const std::uint32_t count = core || layout.coloursUsed == 0 ? largest : layout.coloursUsed;
  // A count above 2^depth is refused. A smaller count is allowed, and pixels indexing past it fail
  // in the decoders.
  if (count > largest) fail("palette larger than the bit depth allows");
  // Core palettes use 3-byte entries; the others use 4, with the fourth byte ignored.
  const std::size_t entryBytes = core ? 3 : 4;
  const std::size_t start = afterHeader(layout);
  // The product is formed in 64 bits before the range test.
  if (!in.holds(start, static_cast<std::uint64_t>(count) * entryBytes)) fail("truncated palette");
  std::vector<Bgr> palette(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint8_t* entry = in.at(start + i * entryBytes);
    // Entries are stored blue, green, red.
    palette[i] = {entry[0], entry[1], entry[2]};
  }
  return palette;
}

void setDefaultMasks(Layout& layout) {
  // Without bit fields, 16-bit pixels are 5-5-5 and 32-bit pixels are 8-8-8 with the top byte
  // unused.
  if (layout.bitDepth == 16) {
    layout.masks[0] = 0x7C00;
    layout.masks[1] = 0x03E0;
    layout.masks[2] = 0x001F;
  } else {
    layout.masks[0] = 0x00FF0000;
    layout.masks[1] = 0x0000FF00;
    layout.masks[2] = 0x000000FF;
  }
}

Channel channelFor(std::uint32_t mask, int bitDepth) {
  Channel channel;
  if (mask == 0) return channel;  // that colour is absent: always 0
  // A 16-bit pixel cannot have mask bits at 16 or above. The test is skipped at 32 bits, where the
  // shift would be undefined.
  if (bitDepth < 32 && (mask >> bitDepth) != 0) fail("colour mask wider than the pixel");
  channel.mask = mask;
  channel.shift = std::countr_zero(mask);
  const std::uint32_t bits = mask >> channel.shift;
  // After the zeros are shifted out, a contiguous mask is 2^k - 1, the only form for which bits &
  // (bits + 1) is zero. Example: 0x03E0 gives shift 5 and bits 0x1F, 5 wide; 0x0500 gives 0b101
  // and is refused.
  if ((bits & (bits + 1)) != 0) fail("colour mask not contiguous");
  channel.bits = std::popcount(bits);
  return channel;
}

// The channel's value scaled to 0..255.
std::uint8_t channelValue(std::uint32_t pixel, const Channel& channel) {
  if (channel.bits == 0) return 0;
  const std::uint32_t value = (pixel & channel.mask) >> channel.shift;
  // Eight or more bits keep the top eight, so a 10-bit value of 1023 becomes 255.
  if (channel.bits >= 8) return static_cast<std::uint8_t>(value >> (channel.bits - 8));
  const std::uint32_t largest = (1u << channel.bits) - 1;
  // Narrower channels are scaled with rounding: a 5-bit value of 16 gives (16 * 255 + 15) / 31 =
  // 132, and 31 gives 255.
  return static_cast<std::uint8_t>((value * 255 + largest / 2) / largest);
}

void readMasks(const Bytes& in, Layout& layout) {
  if (layout.bitDepth != 16 && layout.bitDepth != 32) return;
  // Masks found in a V4 or V5 header are overridden by the defaults unless the compression is bit
  // fields.
  if (layout.compression != kBitFields) {
    setDefaultMasks(layout);
  } else if (!layout.masksInHeader) {
    const std::size_t start = kFileHeaderSize + layout.headerSize;
    if (!in.holds(start, kMaskBytes)) fail("truncated colour masks");
    for (int i = 0; i < 3; ++i) layout.masks[i] = in.u32(start + 4 * i);
  }
  for (int i = 0; i < 3; ++i) layout.channels[i] = channelFor(layout.masks[i], layout.bitDepth);
}

// ---- uncompressed pixels ------------------------------------------------------------------

std::uint64_t rowBytes(const Layout& layout) {
  // Rows are padded to whole 32-bit words. Example: width 5 at 24 bits is 120 bits, (120 + 31) /
  // 32 = 4 words, 16 bytes.
  return (static_cast<std::uint64_t>(layout.width) * layout.bitDepth + 31) / 32 * 4;
}

int rasterRow(const Layout& layout, std::int64_t fileRow) {
  // Bottom-up files store the last raster row first: with height 10, file row 0 lands in raster
  // row 9.
  return static_cast<int>(layout.topDown ? fileRow : layout.height - 1 - fileRow);
}

void put(std::uint8_t* pixel, const Bgr& colour) {
  pixel[0] = colour.blue;
  pixel[1] = colour.green;
  pixel[2] = colour.red;
}

void decodeIndexedRow(const std::uint8_t* source, const Layout& layout,
                      const std::vector<Bgr>& palette, std::uint8_t* target) {
  const int depth = layout.bitDepth;
  // Pixels are packed from the high bits of each byte. Example at 4 bits: x = 0 uses shift 4, the
  // high nibble, and x = 1 uses shift 0, the low nibble of the same byte.
  const unsigned indexMask = (1u << depth) - 1;
  for (std::int64_t x = 0; x < layout.width; ++x) {
    const std::uint64_t bit = static_cast<std::uint64_t>(x) * depth;
    const int shift = 8 - depth - static_cast<int>(bit % 8);
    const unsigned index = (source[bit / 8] >> shift) & indexMask;
    // Needed because the palette may hold fewer entries than the depth can address.
    if (index >= palette.size()) fail("palette index out of range");
    put(target + x * 3, palette[index]);
  }
}

void decodeMaskedRow(const std::uint8_t* source, const Layout& layout, std::uint8_t* target) {
  const Channel* channels = layout.channels;
  const int bytesPerPixel = layout.bitDepth / 8;
  for (std::int64_t x = 0; x < layout.width; ++x) {
    const std::uint8_t* p = source + x * bytesPerPixel;
    // Pixels are little-endian; a 16-bit pixel uses only its first two bytes.
    std::uint32_t pixel = static_cast<std::uint32_t>(p[0] | p[1] << 8);
    if (bytesPerPixel == 4) pixel |= static_cast<std::uint32_t>(p[2] | p[3] << 8) << 16;
    // Channels are kept red, green, blue, so they are passed in reverse to build the blue-first
    // triple.
    put(target + x * 3, {channelValue(pixel, channels[2]), channelValue(pixel, channels[1]),
                         channelValue(pixel, channels[0])});
  }
}

void decodeUncompressed(const Bytes& in, const Layout& layout, const std::vector<Bgr>& palette,
                        Raster& out) {
  const std::uint64_t stride = rowBytes(layout);
  for (std::int64_t fileRow = 0; fileRow < layout.height; ++fileRow) {
    // Every row lies within the input because checkPixelOffset tested the whole stride times
    // height.
    const std::uint8_t* source = in.at(layout.pixelOffset + fileRow * stride);
    std::uint8_t* target = out.row(rasterRow(layout, fileRow));
    // 24-bit BMP rows are already blue, green, red, the order put writes, so they are copied
    // whole.
    if (layout.bitDepth == 24)
      std::memcpy(target, source, static_cast<std::size_t>(layout.width) * 3);
    else if (layout.bitDepth <= 8)
      decodeIndexedRow(source, layout, palette, target);
    else
      decodeMaskedRow(source, layout, target);
  }
}

// ---- run-length encoded pixels ------------------------------------------------------------

// Walks RLE8/RLE4 data: pairs of (count, index) runs, and escapes after a zero count: 0 end
// of line, 1 end of bitmap, 2 delta (dx, dy), 3..255 that many literal indices padded to a
// 16-bit boundary. Rows go from the bottom up; pixels no run reaches keep palette entry 0.
class RleDecoder {
 public:
  RleDecoder(const Bytes& in, const Layout& layout, const std::vector<Bgr>& palette, Raster& out)
      : in_(in), layout_(layout), palette_(palette), out_(out), pos_(layout.pixelOffset) {}

  void run() {
    while (true) {
      if (!in_.holds(pos_, 2)) {
        // A stream that runs out after the last row counts as complete even without the
        // end-of-bitmap escape.
        if (row_ >= layout_.height) return;  // every row done; the end marker may be missing
        fail("truncated RLE data");
      }
      const std::uint8_t count = in_.u8(pos_);
      const std::uint8_t value = in_.u8(pos_ + 1);
      pos_ += 2;
      // A non-zero first byte is a run; a zero first byte makes the second byte an escape code.
      if (count > 0)
        repeatRun(count, value);
      else if (value == 0)
        moveTo(0, row_ + 1);
      else if (value == 1)
        return;
      else if (value == 2)
        delta();
      else
        literalRun(value);
    }
  }

 private:
  bool rle4() const { return layout_.compression == kRle4; }

  void checkRoom(int count) const {
    // A run must fit between the current column and the row end, and the row must still be inside
    // the picture.
    if (row_ >= layout_.height || count > layout_.width - x_) fail("RLE run past the row end");
  }

  void putIndex(unsigned index) {
    if (index >= palette_.size()) fail("palette index out of range");
    // row_ counts from the bottom, so it is flipped to the raster's top-down rows.
    put(out_.row(static_cast<int>(layout_.height - 1 - row_)) + x_ * 3, palette_[index]);
    ++x_;
  }

  void repeatRun(int count, std::uint8_t value) {
    checkRoom(count);
    // In RLE4 a run alternates the two nibbles of its byte, high first: count 3 with 0x3A gives
    // indices 3, 10, 3.
    for (int i = 0; i < count; ++i)
      putIndex(rle4() ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
  }

  void literalRun(int count) {
    // Literal data takes half a byte per index in RLE4, rounded up, and is padded to an even byte
    // count. Example: 3 RLE4 indices use 2 bytes, while 3 RLE8 indices use 3 bytes padded to 4.
    const std::size_t bytes = rle4() ? (count + 1) / 2 : count;
    const std::size_t padded = bytes + bytes % 2;
    // The data is checked before any pixel is written, and pos_ moves past the padding afterwards.
    if (!in_.holds(pos_, padded)) fail("truncated RLE data");
    checkRoom(count);
    const std::uint8_t* source = in_.at(pos_);
    for (int i = 0; i < count; ++i)
      putIndex(rle4() ? (i % 2 == 0 ? source[i / 2] >> 4 : source[i / 2] & 0x0F) : source[i]);
    pos_ += padded;
  }

  void delta() {
    if (!in_.holds(pos_, 2)) fail("truncated RLE data");
    const int dx = in_.u8(pos_);
    const int dy = in_.u8(pos_ + 1);
    pos_ += 2;
    // Both steps are unsigned bytes, so a delta only moves right and on toward later rows.
    moveTo(x_ + dx, row_ + dy);
  }

  void moveTo(std::int64_t x, std::int64_t row) {
    // x equal to width and row equal to height are allowed as end positions; checkRoom then
    // refuses any pixel placed there.
    if (x > layout_.width || row > layout_.height) fail("RLE data past the picture end");
    x_ = x;
    row_ = row;
  }

  const Bytes& in_;
  const Layout& layout_;
  const std::vector<Bgr>& palette_;
  Raster& out_;
  // Read position in the input, starting at the pixel offset.
  std::size_t pos_;
  std::int64_t x_ = 0;
  std::int64_t row_ = 0;  // counted from the bottom
};

void checkPixelOffset(const Bytes& in, const Layout& layout, std::size_t paletteEntries) {
  const std::size_t entryBytes = layout.headerSize == kCoreHeaderSize ? 3 : 4;
  const std::size_t headersEnd = afterHeader(layout) + paletteEntries * entryBytes;
  // Pixel data must start after the header, any separate masks and the palette, and no later than
  // the end of the input.
  if (layout.pixelOffset < headersEnd || layout.pixelOffset > in.size())
    fail("bad pixel data offset");
  const bool compressed = layout.compression == kRle8 || layout.compression == kRle4;
  // Uncompressed data must hold every padded row. RLE data is instead bounded while it is decoded.
  if (!compressed && !in.holds(layout.pixelOffset, rowBytes(layout) * layout.height))
    fail("truncated pixel data");
}

Raster decode(const Bytes& in, Layout& layout) {
  // Masks come first because the row decoder needs the channels. The palette comes next because
  // its size fixes where pixel data may start.
  readMasks(in, layout);
  const std::vector<Bgr> palette = readPalette(in, layout);
  checkPixelOffset(in, layout, palette.size());
  Raster decoded(static_cast<int>(layout.width), static_cast<int>(layout.height));
  if (layout.compression == kRle8 || layout.compression == kRle4) {
    // RLE needs a background because pixels no run reaches are never written. The palette has at
    // least one entry here, since RLE depths are 4 or 8 and a zero coloursUsed means the full
    // size.
    const Bgr& background = palette[0];
    decoded.fill(composeColour(background.red, background.green, background.blue));
    RleDecoder(in, layout, palette, decoded).run();
  } else {
    decodeUncompressed(in, layout, palette, decoded);
  }
  return decoded;
}

// ---- writing ------------------------------------------------------------------------------

void putU16(std::string& out, std::size_t offset, std::uint32_t value) {
  out[offset] = static_cast<char>(value & 0xFF);
  out[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// Little-endian, low half first.
void putU32(std::string& out, std::size_t offset, std::uint32_t value) {
  putU16(out, offset, value & 0xFFFF);
  putU16(out, offset + 2, value >> 16);
}

// ---- reading files ------------------------------------------------------------------------

BmpReadResult readFailure(std::string error) {
  BmpReadResult result;
  result.error = std::move(error);
  return result;
}

}  // namespace

BmpReadResult decodeBmp(const std::uint8_t* data, std::size_t size, Raster& raster) {
  BmpReadResult result;
  try {
    // A null pointer is read as an empty input, which fails at the file header check.
    const Bytes in(data, data ? size : 0);
    Layout layout = readLayout(in);
    Raster decoded = decode(in, layout);
    // The new raster takes the old canvas state before replacing it; on any failure the caller's
    // raster is left untouched.
    decoded.canvas().copyStateFrom(raster.canvas());
    raster = std::move(decoded);
    result.ok = true;
    // The depth reported is the file's own, not that of the raster, which the decoders fill with
    // three bytes per pixel.
    result.bitDepth = layout.bitDepth;
  } catch (const MalformedBmp& malformed) {
    result.error = malformed.reason;
  } catch (const std::bad_alloc&) {
    result.error = "not enough memory for the picture";
  }
  return result;
}

BmpReadResult readBmp(const std::filesystem::path& path, Raster& raster) {
  // Files over the cap fail in readRegularFile, before any decoding.
  const ReadResult file = readRegularFile(path, kMaxFileBytes);
  if (!file.ok) return readFailure(file.error);
  return decodeBmp(reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size(),
                   raster);
}

std::string encodeBmp(const Raster& raster) {
  if (raster.empty()) return {};
  // Three bytes per pixel, rounded up to a multiple of 4: width 5 gives 15 + 3 = 18, and 18 / 4 *
  // 4 = 16 bytes.
  const std::uint64_t stride = (static_cast<std::uint64_t>(raster.width()) * 3 + 3) / 4 * 4;
  const std::uint64_t imageBytes = stride * raster.height();
  const std::size_t headerBytes = kFileHeaderSize + kInfoHeaderSize;
  // The BMP size fields are 32-bit, so a larger picture yields an empty string instead.
  if (headerBytes + imageBytes > UINT32_MAX) return {};
  // The string is zero filled, which supplies the row padding and the header fields left at 0,
  // such as the colour counts.
  std::string out(headerBytes + imageBytes, '\0');
  out[0] = 'B';
  out[1] = 'M';
  putU32(out, 2, static_cast<std::uint32_t>(out.size()));
  putU32(out, 10, headerBytes);
  putU32(out, 14, kInfoHeaderSize);
  putU32(out, 18, static_cast<std::uint32_t>(raster.width()));
  // A positive height declares the rows bottom-up.
  putU32(out, 22, static_cast<std::uint32_t>(raster.height()));
  putU16(out, 26, 1);   // planes
  putU16(out, 28, 24);  // bits per pixel
  putU32(out, 30, kRgb);
  putU32(out, 34, static_cast<std::uint32_t>(imageBytes));
  putU32(out, 38, kPixelsPerMetre);
  putU32(out, 42, kPixelsPerMetre);
  for (int y = 0; y < raster.height(); ++y) {
    // Raster row 0 goes last in the file, matching the positive height.
    const std::size_t rowStart = headerBytes + (raster.height() - 1 - y) * stride;
    std::memcpy(out.data() + rowStart, raster.row(y), raster.stride());
  }
  return out;
}

WriteResult writeBmp(const std::filesystem::path& path, const Raster& raster) {
  if (raster.empty()) return {false, "the picture is empty"};
  const std::string bytes = encodeBmp(raster);
  // An empty raster was handled above, so an empty encoding here means the picture is too large.
  if (bytes.empty()) return {false, "the picture is too large for a BMP file"};
  return writeWholeFile(path, bytes);
}

}  // namespace vorlane
