// Any ten bytes decode; a decoded number that is a proper value encodes back to the same bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "core/ExtendedCodec.h"
#include "core/NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 10) return 0;
  const std::span<const std::uint8_t, 10> bytes(data, 10);
  const long double value = vorlane::decodeExtended(bytes);
  const vorlane::ExtendedBytes again = vorlane::encodeExtended(value);
  if (!std::isnan(value)) {
    // The integer bit must be set for a normal value (exponent neither all zeros nor all ones);
    // only then is the encoding canonical.
    const int exponent = (data[9] & 0x7F) << 8 | data[8];
    const bool integerBit = (data[7] & 0x80) != 0;
    const bool canonical = exponent == 0 ? !integerBit : integerBit;
    if (canonical && std::memcmp(again.data(), data, 10) != 0) std::abort();
    if (vorlane::decodeExtended(again) != value) std::abort();
  }
  vorlane::formatCoordinate(value);
  return 0;
}
