/*
 * Checks encodeExtended and decodeExtended, which turn a long double into ten ExtendedBytes and
 * back. The tests cover exact bytes for known values and exact round trips from zero and the
 * smallest denormal up to the largest finite value and negative infinity. They also check the sign
 * of negative zero, NaN, and that byte patterns no valid value encodes still decode.
 */
#include "core/ExtendedCodec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vorlane {
namespace {

// Each value is checked byte for byte when encoded, and the first two are also decoded back to the
// exact long double literal.
TEST(ExtendedCodec, KnownEncodings) {
  const ExtendedBytes onePointTwo = {0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0xFF, 0x3F};
  const ExtendedBytes smallNegative = {0x47, 0x00, 0x37, 0x8B, 0x17, 0x0B, 0x43, 0xE4, 0xF6, 0xBF};
  const ExtendedBytes one = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F};
  const ExtendedBytes minusTwo = {0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0};
  EXPECT_EQ(encodeExtended(1.2L), onePointTwo);
  EXPECT_EQ(encodeExtended(-0.003483L), smallNegative);
  EXPECT_EQ(encodeExtended(1.0L), one);
  EXPECT_EQ(encodeExtended(-2.0L), minusTwo);
  EXPECT_EQ(decodeExtended(onePointTwo), 1.2L);
  EXPECT_EQ(decodeExtended(smallNegative), -0.003483L);
}

TEST(ExtendedCodec, ValuesRoundTrip) {
  const long double values[] = {1.2L,
                                -2.0L,
                                -1.2L,
                                -0.003483L,
                                0.268545L,
                                64.0L,
                                0.0L,
                                std::numeric_limits<long double>::max(),
                                std::numeric_limits<long double>::denorm_min(),
                                -std::numeric_limits<long double>::infinity()};
  for (long double value : values) {
    const long double back = decodeExtended(encodeExtended(value));
    // Compared with ==, so any lost bit fails, while the signbit check catches a sign that ==
    // cannot see.
    EXPECT_EQ(back, value);
    EXPECT_EQ(std::signbit(back), std::signbit(value));
  }
  // -0.0 equals 0.0 under ==, so only signbit shows that the negative zero kept its sign.
  EXPECT_TRUE(std::signbit(decodeExtended(encodeExtended(-0.0L))));
  // NaN never equals itself, so it is checked with isnan.
  EXPECT_TRUE(std::isnan(decodeExtended(encodeExtended(std::nanl("")))));
}

TEST(ExtendedCodec, AnyTenBytesDecode) {
  // An unnormal (integer bit clear with a non-zero exponent) is no valid encoding; it decodes
  // to something (the FPU's NaN) without harm, and so does an all-ones pattern.
  const ExtendedBytes unnormal = {0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F};
  const ExtendedBytes ones = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  // Only NaN-ness is checked, since no particular NaN payload is required.
  EXPECT_TRUE(std::isnan(decodeExtended(unnormal)));
  EXPECT_TRUE(std::isnan(decodeExtended(ones)));
}

}  // namespace
}  // namespace vorlane
