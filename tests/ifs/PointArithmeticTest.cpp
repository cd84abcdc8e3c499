#include "ifs/PointArithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/Rounding.h"
#include "ifs/IfsTestSupport.h"
#include "ifs/PointRun.h"

namespace vorlane {
namespace {

TEST(PointArithmetic, NextSeedIsTheGeneratorsStep) {
  Random reference, stepped;
  reference.seed = stepped.seed = 987654321u;
  for (int i = 0; i < 1000; ++i) {
    const long double u = reference.U();
    EXPECT_EQ(nextSeed(stepped) / 4294967296.0L, u);
  }
}

TEST(PointArithmetic, PixelRoundIsRndInsideTheIntRangeAndRefusedBeyondIt) {
  for (long double v : {0.0L, 0.5L, 1.5L, 2.5L, -0.5L, -1.5L, -2.4999L, 319.5L, -320.5L, 1e9L})
    EXPECT_EQ(pixelRound(v), rnd(v)) << static_cast<double>(v);
  for (long double v : {std::numeric_limits<long double>::quiet_NaN(),
                        std::numeric_limits<long double>::infinity(), -1e300L, 1e30L})
    EXPECT_EQ(pixelRound(v), INT64_MIN) << static_cast<double>(v);
}

// Split into two doubles, any extended real of the double range comes back exactly: the
// coefficient tables of the point loops hold the values they are written with.
TEST(PointArithmetic, SplitRealsHoldExtendedRealsExactly) {
  Random bits;
  for (int i = 0; i < 10000; ++i) {
    const long double mantissa = 1 + bits.U() + bits.U() * 0x1p-32L;  // 64 significant bits
    const int exponent = static_cast<int>(bits.R(1800)) - 900;
    const long double v = std::ldexp(i % 2 == 0 ? mantissa : -mantissa, exponent);
    ASSERT_EQ(SplitReal(v).value(), v) << i;
  }
  for (long double v : {0.0L, 0.85L, -0.26L, 0.333L, 0.667L, 1.62L, 0.0174533L})
    EXPECT_EQ(SplitReal(v).value(), v);
}

// The seed decides r < t and r > t exactly as the real draw r = seed / 2^32 would, at the
// seeds around the threshold and at the ends.
TEST(PointArithmetic, SeedThresholdAnswersAsTheRealComparison) {
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  const long double inf = std::numeric_limits<long double>::infinity();
  const long double thresholds[] = {0.01L, 0.08L, 0.15L, 0.5L, 0.25L,  // 0.25: a seed hits it
                                    0,     1,     -0.3L, 1.7L, nan,   inf, -inf, 1e-30L};
  for (long double t : thresholds) {
    const SeedThreshold threshold(t);
    const long double scaled = std::isfinite(t) ? t * 4294967296.0L : 0;
    const long double centre = std::clamp(std::floor(scaled), 0.0L, 4294967295.0L);
    for (long double offset : {-2.0L, -1.0L, 0.0L, 1.0L, 2.0L}) {
      for (long double base : {centre, 0.0L, 4294967295.0L}) {
        const long double candidate = std::clamp(base + offset, 0.0L, 4294967295.0L);
        const auto seed = static_cast<std::uint32_t>(candidate);
        const long double r = seed / 4294967296.0L;
        EXPECT_EQ(threshold.below(seed), r < t) << static_cast<double>(t) << " seed " << seed;
        EXPECT_EQ(threshold.above(seed), r > t) << static_cast<double>(t) << " seed " << seed;
      }
    }
  }
}

class PointRunTest : public testing::IfsTest {};

// Events are processed after every chunk of points; a click ends the run at the next chunk, and
// a run that is not stopped makes every step.
TEST_F(PointRunTest, ProcessesEventsBetweenChunksAndStopsOnAClick) {
  long long steps = 0;
  {
    PointRun run(s, 100);
    EXPECT_TRUE(run.points(1000, [&](const PixelTarget&, Random&) { ++steps; }));
  }
  EXPECT_EQ(steps, 1000);
  EXPECT_EQ(host.processEventsCalls, 10);

  clickAtProcessEvents(13);
  steps = 0;
  PointRun run(s, 100);
  EXPECT_FALSE(run.points(1000, [&](const PixelTarget&, Random&) { ++steps; }));
  EXPECT_EQ(steps, 300);
}

TEST_F(PointRunTest, PointsOffThePictureAreDropped) {
  usePicture(4, 3);
  PointRun run(s);
  const PixelTarget picture = run.picture();
  using Coordinates = std::vector<std::int64_t>;
  for (std::int64_t x : Coordinates{INT64_MIN, -1, 4, 5, INT64_MAX})
    for (std::int64_t y : Coordinates{INT64_MIN, -1, 0, 2, 3, INT64_MAX})
      picture.plot(x, y, 0xFFFFFF);
  for (std::int64_t y : Coordinates{INT64_MIN, -1, 3, INT64_MAX}) picture.plot(1, y, 0xFFFFFF);
  picture.plot(3, 2, 0x0000FF);
  EXPECT_EQ(count(kBackground), 11);
  EXPECT_EQ(s.ImageSurface.at(3, 2), 0x0000FFu);
}

}  // namespace
}  // namespace vorlane
