// Number text in both directions: any text converts without fault, every formatted value reads
// back, and the default text form of a value is stable after one trip.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/NumberText.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

void checkFixed(long double value, int decimals, int width) {
  const std::string text = vorlane::formatFixed(value, decimals, width);
  check(static_cast<int>(text.size()) >= std::min(width, 256));
  if (!std::isfinite(value)) return;
  const vorlane::Converted<long double> back = vorlane::textToReal(text);
  check(back.ok());
  // At most 18 significant digits are shown, rounded once at the last place shown; reading
  // the text back rounds once more, to the extended precision.
  const long double place = std::pow(10.0L, -std::min(decimals, 64));
  const long double shown = std::max(std::fabs(value) * 1e-17L, place / 2);
  const long double readBack = std::fabs(back.value) * 1e-19L + LDBL_TRUE_MIN;
  check(std::fabs(back.value - value) <= shown + readBack);
}

void checkScientific(long double value) {
  const std::string text = vorlane::realToText(value);
  if (!std::isfinite(value)) return;
  const vorlane::Converted<long double> back = vorlane::textToReal(text);
  check(back.ok());
  if (std::fabs(value) >= LDBL_MIN) check(vorlane::realToText(back.value) == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  int decimals = 0;
  int width = 0;
  if (size >= 2) {
    decimals = data[0] % 70 - 3;
    width = data[1] % 40 - 3;
    data += 2;
    size -= 2;
  }
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const vorlane::Converted<long double> real = vorlane::textToReal(text);
  check(real.errorPos >= 0 && static_cast<std::size_t>(real.errorPos) <= size + 1);
  check(std::isfinite(real.value));
  checkFixed(real.value, decimals, width);
  checkScientific(real.value);

  const vorlane::Converted<std::int32_t> integer = vorlane::textToInt(text);
  check(integer.errorPos >= 0 && static_cast<std::size_t>(integer.errorPos) <= size + 1);
  if (integer.ok())
    check(vorlane::textToInt(vorlane::intToText(integer.value)).value == integer.value);
  return 0;
}
