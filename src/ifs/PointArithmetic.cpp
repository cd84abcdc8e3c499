#include "ifs/PointArithmetic.h"

#include <algorithm>
#include <cmath>

namespace vorlane {

namespace {

constexpr long double kSeeds = 4294967296.0L;  // 2^32: r = seed / kSeeds exactly

std::int64_t clampedSeedBound(long double v) {
  return static_cast<std::int64_t>(std::clamp(v, -1.0L, kSeeds));
}

}  // namespace

SplitReal::SplitReal(long double v)
    : high(static_cast<double>(v)), low(static_cast<double>(v - static_cast<double>(v))) {}

SeedThreshold::SeedThreshold(long double t) {
  if (std::isnan(t)) {  // no comparison with NaN holds
    under_ = 0;
    over_ = static_cast<std::int64_t>(kSeeds);
    return;
  }
  // t * 2^32 is exact (a power-of-two scale), so seed < t * 2^32 decides r < t.
  const long double scaled = t * kSeeds;
  under_ = clampedSeedBound(std::ceil(scaled));
  over_ = clampedSeedBound(std::floor(scaled));
}

}  // namespace vorlane
