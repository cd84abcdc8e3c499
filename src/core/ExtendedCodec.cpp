#include "core/ExtendedCodec.h"

#include <bit>
#include <cstring>

namespace vorlane {

// On x86-64 the first ten bytes of a long double are exactly the stored layout; the rest is
// padding.
static_assert(sizeof(long double) >= 10 && std::endian::native == std::endian::little);

ExtendedBytes encodeExtended(long double value) {
  unsigned char raw[sizeof(long double)];
  std::memcpy(raw, &value, sizeof raw);
  ExtendedBytes bytes;
  std::memcpy(bytes.data(), raw, bytes.size());
  return bytes;
}

long double decodeExtended(std::span<const std::uint8_t, 10> bytes) {
  unsigned char raw[sizeof(long double)] = {};
  std::memcpy(raw, bytes.data(), bytes.size());
  long double value;
  std::memcpy(&value, raw, sizeof value);
  return value;
}

}  // namespace vorlane
