#pragma once

#include <array>
#include <cfloat>
#include <cstdint>
#include <span>

namespace vorlane {

static_assert(LDBL_MANT_DIG == 64, "long double must be the 80-bit x87 extended type");

// The stored 10-byte extended real: 64-bit significand with explicit integer bit,
// then 15-bit biased exponent and sign, little-endian.
using ExtendedBytes = std::array<std::uint8_t, 10>;

ExtendedBytes encodeExtended(long double value);
// Any ten bytes decode; encodings the FPU does not support (unnormals, pseudo-NaNs) come out
// as whatever it makes of them, usually a NaN.
long double decodeExtended(std::span<const std::uint8_t, 10> bytes);

}  // namespace vorlane
