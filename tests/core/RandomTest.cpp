/*
 * Tests Random, a 32-bit linear congruential generator. Each draw first advances the seed, and
 * only then derives its result from the new seed. R(n) takes the high 32 bits of the new seed
 * times n, which gives a value from 0 to n - 1. U() divides the new seed by 2^32, so it always
 * lies below 1. reseed sets the seed from a clock's time of day. Each test checks both the value
 * drawn and the seed left behind, because every call changes the state the next call uses.
 */
#include "core/Random.h"

#include <gtest/gtest.h>

namespace vorlane {
namespace {

// From seed 0, each step is seed := seed * 134775813 + 1 (mod 2^32):
//   0 * 134775813 + 1                    = 1
//   1 * 134775813 + 1                    = 134775814
//   134775814 * 134775813 = 18164519904586782 = 4229256 * 2^32 + 3698175006, + 1 = 3698175007
//   3698175007 * 134775813 = 498424543184705691 = 116048507 * 2^32 + 870078619, + 1 = 870078620
//   870078620 * 134775813 = 117265553384418060 = 27303014 * 2^32 + 1172187916, + 1 = 1172187917
// R(1000) is floor(seed * 1000 / 2^32):
//   1000 / 2^32 -> 0;  134775814000 / 4294967296 = 31.38 -> 31;  3698175007000 / 2^32 = 861.05
//   -> 861;  870078620000 / 2^32 = 202.58 -> 202;  1172187917000 / 2^32 = 272.92 -> 272.
TEST(Random, FirstDrawsFromSeedZero) {
  // Each Step holds the seed after a draw and the value R(1000) returned for that draw.
  struct Step {
    std::uint32_t seed;
    std::uint32_t draw;
  };
  const Step expected[] = {
      {1u, 0u}, {134775814u, 31u}, {3698175007u, 861u}, {870078620u, 202u}, {1172187917u, 272u}};
  Random random;
  for (const Step& step : expected) {
    EXPECT_EQ(random.R(1000), step.draw);
    EXPECT_EQ(random.seed, step.seed);
  }
}

// R(0) multiplies by zero, so it returns 0. It still advances the seed from 134775814 to
// 3698175007, which is the third step of the trace above.
TEST(Random, ZeroRangeDrawsZeroButStillSteps) {
  Random random;
  random.seed = 134775814u;
  EXPECT_EQ(random.R(0), 0u);
  EXPECT_EQ(random.seed, 3698175007u);
}

TEST(Random, IntegerDrawUsesTheHighHalfOfTheProduct) {
  Random random;
  // 1298181734 * 134775813 + 1 = 0xFFFFFFFF (mod 2^32): the largest seed gives n - 1.
  random.seed = 1298181734u;
  // 0xFFFFFFFF * 10 / 2^32 is just under 10, so taking the high half rounds it down to 9.
  EXPECT_EQ(random.R(10), 9u);
  EXPECT_EQ(random.seed, 0xFFFFFFFFu);
  // The whole 32-bit range: (seed after the step) * 0xFFFFFFFF >> 32 = seed - 1 for seed > 0.
  random.seed = 0;
  EXPECT_EQ(random.R(0xFFFFFFFFu), 0u);
  EXPECT_EQ(random.R(0xFFFFFFFFu), 134775813u);
}

// U() uses the seed after the step. From 1 the next seed is 134775814. From 1298181734 it is
// 0xFFFFFFFF, the largest seed, which is why U() can never reach 1.
TEST(Random, RealDrawIsSeedOverTwoToThe32) {
  Random random;
  random.seed = 1;
  EXPECT_EQ(random.U(), 134775814.0L / 4294967296.0L);
  random.seed = 1298181734u;
  const long double largest = random.U();
  EXPECT_EQ(largest, 4294967295.0L / 4294967296.0L);
  EXPECT_LT(largest, 1.0L);
}

// reseed counts the milliseconds since midnight. At 23:59:59.999 this gives 86399999, the largest
// value, one short of the 86400000 milliseconds in a day.
TEST(Random, ReseedTakesMillisecondsOfTheDay) {
  Random random;
  FixedClock clock({12, 34, 56, 789});
  random.reseed(clock);
  EXPECT_EQ(random.seed, 45296789u);  // ((12 * 60 + 34) * 60 + 56) * 1000 + 789
  clock.set({23, 59, 59, 999});
  random.reseed(clock);
  EXPECT_EQ(random.seed, 86399999u);
}

}  // namespace
}  // namespace vorlane
