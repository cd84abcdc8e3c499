/*
 * Tests the Gaussian draws: a nonzero seed restarts GaussSum12's sequence while 0 continues it,
 * the result is the mean plus the deviation times the twelve-draw sum less 6, and both GaussSum12
 * and normalDraw reach the asked mean and deviation.
 */
#include "chaos/GaussianDraws.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/Random.h"

namespace vorlane {
namespace {

TEST(GaussianDrawsTest, ASeedRestartsTheSumWhileZeroContinuesTheSequence) {
  Random random;
  random.seed = 777;
  const long double seeded = GaussSum12(random, 110, 0, 1);
  // A seed of 0 draws onward from where the seeded call left the sequence, so the result differs.
  const long double continued = GaussSum12(random, 0, 0, 1);
  EXPECT_NE(seeded, continued);
  EXPECT_EQ(GaussSum12(random, 110, 0, 1), seeded);
  // Mean 5 and deviation 2 scale the same seeded sum: 5 + 2 × seeded.
  EXPECT_EQ(GaussSum12(random, 110, 5, 2), 5 + 2 * seeded);

  // Twelve draws from seed 110, summed in order, less 6.
  Random replay;
  replay.seed = 110;
  long double sum = 0;
  // The sum is built in the same order and type so that exact equality holds.
  for (int i = 0; i < 12; ++i) sum = sum + replay.U();
  EXPECT_EQ(seeded, sum - 6);
}

// Both draws have the asked mean and deviation.
TEST(GaussianDrawsTest, DrawsHaveTheirMeanAndDeviation) {
  Random random;
  constexpr int kDraws = 40000;
  // Each method is checked over 40000 draws with a tolerance of 0.05 on mean and deviation.
  for (bool polar : {false, true}) {
    long double sum = 0, squares = 0;
    for (int i = 0; i < kDraws; ++i) {
      const long double v = polar ? normalDraw(random, 10, 2) : GaussSum12(random, 0, 10, 2);
      sum += v;
      squares += v * v;
    }
    const double mean = static_cast<double>(sum / kDraws);
    const double deviation = std::sqrt(static_cast<double>(squares / kDraws) - mean * mean);
    EXPECT_NEAR(mean, 10, 0.05) << polar;
    EXPECT_NEAR(deviation, 2, 0.05) << polar;
  }
}

}  // namespace
}  // namespace vorlane
