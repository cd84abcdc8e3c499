/*
 * Checks writeJpeg by reading the written file back two ways. A small walker over the marker
 * segments before the scan data inspects the frame type, component count and first quantisation
 * step. libjpeg then decodes the picture so its size and colours can be compared within a
 * tolerance. A 40 x 24 fixture of three flat colour areas keeps the colours testable despite lossy
 * compression. Failing writes must return an error text and leave no file behind.
 */
#include "core/JpegFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "support/TestHost.h"

namespace vorlane {
namespace {

namespace fs = std::filesystem;

std::string readWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The segments before the scan data, each as its marker byte and payload.
struct Segment {
  std::uint8_t marker;
  std::string payload;
};

// Each segment is FF, a marker byte and a two-byte big-endian length that counts itself. The
// payload is therefore length - 2 bytes and the next segment starts 2 + length further on; a
// length of 0x0043 gives 65 payload bytes. The walk stops at the start of scan, at a byte other
// than FF, or at a length that is too short or runs past the file.
std::vector<Segment> headerSegments(const std::string& file) {
  std::vector<Segment> segments;
  std::size_t pos = 2;  // after FF D8
  while (pos + 4 <= file.size() && static_cast<std::uint8_t>(file[pos]) == 0xFF) {
    const auto marker = static_cast<std::uint8_t>(file[pos + 1]);
    const std::size_t length =
        static_cast<std::uint8_t>(file[pos + 2]) << 8 | static_cast<std::uint8_t>(file[pos + 3]);
    if (length < 2 || pos + 2 + length > file.size()) break;
    segments.push_back({marker, file.substr(pos + 4, length - 2)});
    if (marker == 0xDA) break;  // start of scan
    pos += 2 + length;
  }
  return segments;
}

const Segment* find(const std::vector<Segment>& segments, std::uint8_t marker) {
  for (const Segment& s : segments)
    if (s.marker == marker) return &s;
  return nullptr;
}

struct Decoded {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
};

// base comes first, so the jpeg_error_mgr pointer that libjpeg holds can be cast back to the whole
// struct in jumpBack.
struct TestErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

// Installed as error_exit, whose standard form ends the program; jumping back lets decodeJpeg
// report failure instead.
void jumpBack(j_common_ptr info) {
  std::longjmp(reinterpret_cast<TestErrorManager*>(info->err)->jump, 1);
}

// Decodes with libjpeg to RGB; width 0 when it fails. Nothing with a destructor lives in this
// frame, so the jump back from an error is safe.
void decodeJpeg(const std::string& file, Decoded& out) {
  jpeg_decompress_struct info;
  TestErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = jumpBack;
  // setjmp returns 0 on the first pass. After an error, longjmp returns here with 1, and the
  // half-built decoder is destroyed.
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    out.width = 0;
    return;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.data()), file.size());
  jpeg_read_header(&info, TRUE);
  // Set after reading the header and before starting, so the output is three bytes per pixel.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  out.width = static_cast<int>(info.output_width);
  out.height = static_cast<int>(info.output_height);
  out.rgb.resize(static_cast<std::size_t>(out.width) * out.height * 3);
  while (info.output_scanline < info.output_height) {
    // Rows are read one at a time straight into their place in the packed RGB buffer.
    JSAMPROW row = out.rgb.data() + static_cast<std::size_t>(info.output_scanline) * out.width * 3;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
}

// A tolerance of 12 per channel allows for JPEG's lossy compression.
void expectNear(const Decoded& d, int x, int y, Colour expected) {
  const std::uint8_t* p = d.rgb.data() + (static_cast<std::size_t>(y) * d.width + x) * 3;
  EXPECT_NEAR(p[0], redOf(expected), 12) << x << "," << y;
  EXPECT_NEAR(p[1], greenOf(expected), 12) << x << "," << y;
  EXPECT_NEAR(p[2], blueOf(expected), 12) << x << "," << y;
}

// 40 x 24: red left half, blue right half, an orange bottom band.
Raster fixture() {
  const Colour orange = composeColour(255, 128, 0);
  Raster raster(40, 24);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 40; ++x)
      raster.put(x, y, y >= 16 ? orange : x < 20 ? colours::Red : colours::Blue);
  return raster;
}

TEST(JpegFile, WritesBaselineColourAtQuality90) {
  testing::TempFolder folder;
  const WriteResult written = writeJpeg("picture.jpg", fixture());
  ASSERT_TRUE(written.ok) << written.error;
  const std::string file = readWholeFile("picture.jpg");
  ASSERT_GE(file.size(), 4u);
  EXPECT_EQ(static_cast<std::uint8_t>(file[0]), 0xFF);
  EXPECT_EQ(static_cast<std::uint8_t>(file[1]), 0xD8);

  const std::vector<Segment> segments = headerSegments(file);
  const Segment* frame = find(segments, 0xC0);
  ASSERT_NE(frame, nullptr) << "no baseline frame";
  EXPECT_EQ(find(segments, 0xC2), nullptr) << "progressive frame";
  ASSERT_GE(frame->payload.size(), 6u);
  // The frame payload holds the precision, two bytes of height, two of width and then the
  // component count, at index 5.
  EXPECT_EQ(static_cast<std::uint8_t>(frame->payload[5]), 3) << "three colour components";
  // The first quantisation table (luminance) has DC step 16 scaled to 20% at quality 90.
  const Segment* tables = find(segments, 0xDB);
  ASSERT_NE(tables, nullptr);
  ASSERT_GE(tables->payload.size(), 2u);
  // Payload byte 0 holds the table's precision and number, and byte 1 is the first step: 16 * 20 /
  // 100 = 3.2, rounded to 3.
  EXPECT_EQ(static_cast<std::uint8_t>(tables->payload[1]), 3);
}

TEST(JpegFile, DecodesToTheSameSizeAndColours) {
  testing::TempFolder folder;
  ASSERT_TRUE(writeJpeg("picture.jpg", fixture()).ok);
  Decoded decoded;
  decodeJpeg(readWholeFile("picture.jpg"), decoded);
  ASSERT_EQ(decoded.width, 40);
  ASSERT_EQ(decoded.height, 24);
  // The points checked sit inside the flat areas, at least four pixels from any colour border.
  expectNear(decoded, 4, 4, colours::Red);
  expectNear(decoded, 35, 4, colours::Blue);
  expectNear(decoded, 20, 21, composeColour(255, 128, 0));
}

TEST(JpegFile, FailuresLeaveNoFile) {
  testing::TempFolder folder;
  const WriteResult missingFolder = writeJpeg("missing/picture.jpg", fixture());
  EXPECT_FALSE(missingFolder.ok);
  // The error text is the system's message for ENOENT.
  EXPECT_EQ(missingFolder.error, std::strerror(ENOENT));

  // libjpeg's own refusal comes back as text instead of ending the program.
  const WriteResult tooWide = writeJpeg("wide.jpg", Raster(70000, 1));
  EXPECT_FALSE(tooWide.ok);
  // 70000 is over libjpeg's largest allowed dimension, which its message names.
  EXPECT_NE(tooWide.error.find("65500"), std::string::npos) << tooWide.error;

  EXPECT_FALSE(writeJpeg("empty.jpg", Raster()).ok);
  // None of the three failures may leave a file, complete or partial, in the folder.
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

}  // namespace
}  // namespace vorlane
