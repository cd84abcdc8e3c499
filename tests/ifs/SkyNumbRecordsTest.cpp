#include "ifs/SkyNumbRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "core/ExtendedCodec.h"

namespace vorlane {
namespace {

std::int32_t int32At(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i)
    v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return static_cast<std::int32_t>(v);
}

long double extendedAt(const std::string& bytes, std::size_t at) {
  ExtendedBytes raw;
  std::memcpy(raw.data(), bytes.data() + at, raw.size());
  return decodeExtended(raw);
}

template <std::size_t N>
std::span<const std::uint8_t, N> asRecord(const std::string& bytes) {
  return std::span<const std::uint8_t, N>(reinterpret_cast<const std::uint8_t*>(bytes.data()), N);
}

// Every field at its offset: the header ints from 0, the arrays of four ext80 values 40 bytes
// apiece from 24, the colours at 304.
TEST(SkyNumbRecords, SkyFieldsSitAtTheirOffsets) {
  SkyParams sky;
  sky.xScale = -2;
  sky.yOffset = 7;
  sky.iterations = 26000;
  for (int array = 0; array < SkyParams::kCoefficients; ++array)
    for (int map = 0; map < 4; ++map) sky.maps[array][map] = array * 10 + map + 0.25L;
  sky.colours = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFFFF};
  const std::string bytes = encodeSkyRecord(sky);
  ASSERT_EQ(bytes.size(), 320u);
  EXPECT_EQ(int32At(bytes, 0), -2);
  EXPECT_EQ(int32At(bytes, 12), 7);
  EXPECT_EQ(int32At(bytes, 20), 26000);
  EXPECT_EQ(extendedAt(bytes, 24), 0.25L);         // a[0]
  EXPECT_EQ(extendedAt(bytes, 64 + 30), 13.25L);   // b[3]
  EXPECT_EQ(extendedAt(bytes, 264 + 10), 61.25L);  // p[1]
  EXPECT_EQ(int32At(bytes, 304), 0x0000FF);
  EXPECT_EQ(int32At(bytes, 316), -1);
  const SkyParams back = decodeSkyRecord(asRecord<320>(bytes));
  EXPECT_EQ(encodeSkyRecord(back), bytes);
}

// Numb: the header ints, alpha, beta, gamma, Py and Qx from 24, six zero bytes at 74, the
// thirteen arrays from 80 (a) to 560 (r), the colours at 600.
TEST(SkyNumbRecords, NumbFieldsSitAtTheirOffsets) {
  NumbParams numb;
  numb.xScale = 40;
  numb.horizon = 12;
  numb.alpha = 15;
  numb.qx = std::numeric_limits<long double>::quiet_NaN();
  numb.maps[NumbParams::A][0] = 0.5L;
  numb.maps[NumbParams::R][3] = -1.75L;
  numb.colours[3] = 0x00FFFF;
  const std::string bytes = encodeNumbRecord(numb);
  ASSERT_EQ(bytes.size(), 616u);
  EXPECT_EQ(int32At(bytes, 0), 40);
  EXPECT_EQ(int32At(bytes, 16), 12);
  EXPECT_EQ(extendedAt(bytes, 24), 15.0L);
  EXPECT_TRUE(std::isnan(extendedAt(bytes, 64)));
  EXPECT_EQ(bytes.substr(74, 6), std::string(6, '\0'));
  EXPECT_EQ(extendedAt(bytes, 80), 0.5L);
  EXPECT_EQ(extendedAt(bytes, 560 + 30), -1.75L);
  EXPECT_EQ(int32At(bytes, 612), 0x00FFFF);
  EXPECT_EQ(encodeNumbRecord(decodeNumbRecord(asRecord<616>(bytes))), bytes);
}

}  // namespace
}  // namespace vorlane
