#include "elevation/MountainWaves.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/Random.h"
#include "core/Rounding.h"

namespace vorlane {
namespace {

TEST(MountainWaves, RangeTwoGivesEveryWaveTheAmplitudeOne) {
  Random random;
  const MountainWaves w = makeMountainWaves(random, 1.8L, 2.0L, 640);
  for (int k = 0; k <= 16; ++k) EXPECT_EQ(w.amplitude[k], 1.0L) << k;
}

TEST(MountainWaves, RoughnessOneGivesEveryWaveTheSameFrequency) {
  Random random;
  const MountainWaves w = makeMountainWaves(random, 1.0L, 1.2L, 640);
  for (int k = 0; k <= 16; ++k) EXPECT_EQ(w.frequency[k], 3.14L / 639) << k;
}

// Offsets and directions take two draws per wave, k = 0 first: the offset, then the angle.
TEST(MountainWaves, DrawsOffsetThenAngleForEveryWave) {
  Random random;
  random.seed = 1234;
  const MountainWaves w = makeMountainWaves(random, 1.8L, 1.2L, 640);
  Random again;
  again.seed = 1234;
  for (int k = 0; k <= 16; ++k) {
    EXPECT_EQ(w.offset[k], 6.28L * again.U()) << k;
    const long double angle = 2 * again.U() + k;
    EXPECT_EQ(w.cosAngle[k], std::cos(angle)) << k;
  }
  EXPECT_EQ(random.seed, again.seed);
}

// The rounded heights of a whole stalled mountain are the same with the library's sine, and
// the same whichever number of workers computes them.
TEST(MountainWaves, HeightsAreThoseOfTheLibrarySineOnAnyNumberOfWorkers) {
  for (std::uint32_t seed : {1u, 45296789u}) {
    Random random;
    random.seed = seed;
    const MountainWaves w = makeMountainWaves(random, 1.8L, 1.2L, 160);
    const std::vector<long double> one = mountainHeights(w, 160, 480, 1.0L, 1);
    EXPECT_EQ(mountainHeights(w, 160, 480, 1.0L, 3), one);
    for (int j = 0; j < 480; j += 7)
      for (int i = 0; i < 160; ++i) {
        const long double library =
            mountainHeightBy(w, i, j * 1.0L, [](long double a) { return std::sin(a); });
        ASSERT_EQ(rnd(one[static_cast<std::size_t>(j) * 160 + i]), rnd(library)) << i << "," << j;
      }
  }
}

}  // namespace
}  // namespace vorlane
