/*
 * Tests the numeric conversions. rnd rounds to int and roundHalfEven rounds to a 64-bit integer;
 * both send exact halves to the even neighbour and saturate at their type's limits. truncToInt
 * drops the fraction toward zero and also saturates. div divides integers toward zero.
 */
#include "core/Rounding.h"

#include <gtest/gtest.h>

#include <limits>

namespace vorlane {
namespace {

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  struct Case {
    long double value;
    int rounded;
  };
  // 1e6 + 0.5 is an exact half in long double, so it goes to the even 1000000 and not up to
  // 1000001.
  const Case cases[] = {{0.5L, 0},
                        {1.5L, 2},
                        {2.5L, 2},
                        {3.5L, 4},
                        {-0.5L, 0},
                        {-1.5L, -2},
                        {-2.5L, -2},
                        {0.49L, 0},
                        {0.51L, 1},
                        {-0.51L, -1},
                        {2.4L, 2},
                        {-2.6L, -3},
                        {1e6L + 0.5L, 1000000}};
  for (const Case& c : cases) {
    EXPECT_EQ(rnd(c.value), c.rounded) << static_cast<double>(c.value);
    EXPECT_EQ(roundHalfEven(c.value), c.rounded) << static_cast<double>(c.value);
  }
}

// 2147483647.4 rounds to INT_MAX without overflowing. Anything beyond the range, infinities
// included, clamps to the nearer limit, and NaN gives INT_MIN. The 64-bit version rounds
// 4294967296.5 to the even 4294967296, so it is not limited to 32 bits.
TEST(Rounding, SaturatesAtTheIntRange) {
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  const long double inf = std::numeric_limits<long double>::infinity();
  EXPECT_EQ(rnd(2147483646.5L), 2147483646);
  EXPECT_EQ(rnd(2147483647.4L), INT_MAX);
  EXPECT_EQ(rnd(3e9L), INT_MAX);
  EXPECT_EQ(rnd(-3e9L), INT_MIN);
  EXPECT_EQ(rnd(inf), INT_MAX);
  EXPECT_EQ(rnd(-inf), INT_MIN);
  EXPECT_EQ(rnd(nan), INT_MIN);
  EXPECT_EQ(roundHalfEven(1e19L), INT64_MAX);
  EXPECT_EQ(roundHalfEven(-1e19L), INT64_MIN);
  EXPECT_EQ(roundHalfEven(4294967296.5L), 4294967296);
}

TEST(Rounding, TruncationGoesTowardZeroAndSaturates) {
  EXPECT_EQ(truncToInt(2.9L), 2);
  EXPECT_EQ(truncToInt(-2.9L), -2);
  EXPECT_EQ(truncToInt(-0.5L), 0);
  EXPECT_EQ(truncToInt(5e9L), INT_MAX);
  EXPECT_EQ(truncToInt(-5e9L), INT_MIN);
  // -7 / 2 gives -3 and not -4, so the quotient is cut toward zero, as C++ integer division does.
  EXPECT_EQ(div(-7, 2), -3);
  EXPECT_EQ(div(7, -2), -3);
}

}  // namespace
}  // namespace vorlane
