#include "elevation/ExtendedSine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace vorlane {
namespace {

// Units in the last place between two extended reals of the same sign and binade or so.
long double ulpsApart(long double a, long double b) {
  const long double unit = std::ldexp(1.0L, std::ilogb(b) - 63);
  return std::fabs(a - b) / unit;
}

// Over every binade of arguments the mountains use, and more, the sine stays within one unit
// of the library's, and mostly equals it.
TEST(ExtendedSine, AgreesWithTheLibraryToTheLastPlace) {
  std::mt19937_64 random(17);
  int equal = 0, count = 0;
  for (int binade = -20; binade < 24; ++binade) {
    for (int n = 0; n < 2000; ++n) {
      const long double x =
          std::ldexp(1.0L + (random() >> 11) * 0x1p-53L, binade) * ((random() & 1) != 0 ? 1 : -1);
      const long double mine = extendedSine(x);
      const long double library = std::sin(x);
      ASSERT_LE(ulpsApart(mine, library), 1.0L) << "x = " << static_cast<double>(x);
      equal += mine == library;
      ++count;
    }
  }
  EXPECT_GT(equal, count * 9 / 10);
}

TEST(ExtendedSine, KeepsQuarterTurnsAndTheEdgesOfItsRange) {
  constexpr long double pi = std::numbers::pi_v<long double>;
  EXPECT_EQ(extendedSine(0.0L), 0.0L);
  EXPECT_LE(ulpsApart(extendedSine(pi / 2), 1.0L), 1.0L);
  EXPECT_LE(ulpsApart(extendedSine(-pi / 2), -1.0L), 1.0L);
  // Near a multiple of pi the result is tiny: its digits come from the reduction.
  for (long double x : {pi, 1000 * pi, 123456 * pi, 0x1p23L})
    EXPECT_LE(ulpsApart(extendedSine(x), std::sin(x)), 1.0L) << static_cast<double>(x);
  // Beyond the reduced range the library answers, NaN included.
  for (long double x : {0x1p24L, 1e30L, -7e300L}) EXPECT_EQ(extendedSine(x), std::sin(x));
  EXPECT_TRUE(std::isnan(extendedSine(std::numeric_limits<long double>::infinity())));
  EXPECT_TRUE(std::isnan(extendedSine(std::numeric_limits<long double>::quiet_NaN())));
}

}  // namespace
}  // namespace vorlane
