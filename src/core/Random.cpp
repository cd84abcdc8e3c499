#include "core/Random.h"

namespace vorlane {

std::uint32_t Random::R(std::uint32_t n) {
  step();
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(seed) * n) >> 32);
}

long double Random::U() {
  step();
  return static_cast<long double>(seed) / 4294967296.0L;
}

void Random::reseed(Clock& clock) {
  const TimeOfDay t = clock.now();
  // Unsigned arithmetic: a clock that reports nonsense still gives a defined seed.
  const auto hour = static_cast<std::uint32_t>(t.hour);
  const auto minute = static_cast<std::uint32_t>(t.minute);
  const auto second = static_cast<std::uint32_t>(t.second);
  const auto millisecond = static_cast<std::uint32_t>(t.millisecond);
  seed = ((hour * 60u + minute) * 60u + second) * 1000u + millisecond;
}

}  // namespace vorlane
