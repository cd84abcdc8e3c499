/*
 * Checks conversions between numbers and decimal text. These are textToReal and textToInt with the
 * 1-based position of the first bad character, formatFixed and formatCoordinate for fixed
 * decimals, intToText, and realToText's scientific form. Tables of cases give each input and its
 * exact expected result. The last test passes many eighteen-digit texts through reading and
 * writing to show that the two undo each other.
 */
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <string>

#include "core/Random.h"

namespace vorlane {
namespace {

TEST(NumberText, RealPositionsAndValues) {
  struct Case {
    const char* text;
    long double value;
    int errorPos;
  };
  // errorPos is 0 on success; otherwise it is the 1-based position of the first character that
  // cannot be taken, and value is what was read before it. "12a4" stops on 'a' at position 3 with
  // 12. Leading blanks are skipped but trailing ones are errors, and input that ends too early
  // points one past its end, as "" at 1 and "1.5e" at 5.
  const Case cases[] = {
      {"12a4", 12, 3},
      {" 12", 12, 0},
      {"\t 2.5E-1", 0.25L, 0},
      {"-1.5e3", -1500, 0},
      {"+7", 7, 0},
      {"5.", 5, 0},
      {".5", 0.5L, 0},
      {"0.268545", 0.268545L, 0},
      {"-0.003483", -0.003483L, 0},
      {"1.20000000000000000E+0000", 1.2L, 0},
      {"1e", 1, 3},
      {"1.5e", 1.5L, 5},
      {"1e+", 1, 4},
      {"1ex", 1, 3},
      {"1e5x", 1e5L, 4},
      {"+", 0, 2},
      {"-x", 0, 2},
      {".", 0, 2},
      {"-.e5", 0, 3},
      {"", 0, 1},
      {"   ", 0, 4},
      {"1.2.3", 1.2L, 4},
      {"12 ", 12, 3},
      {"1,5", 1, 2},
      {"nan", 0, 1},
      {"0x10", 0, 2},
      // Out of range: the error sits on the digit that overflows, the value is what came before.
      {"1e5000", 1e500L, 6},
      {"-1e5000", -1e500L, 7},
      {"2e4932", 2e493L, 6},
      {"1e5000x", 1e500L, 6},
      // Too small for the range is no error.
      {"1e-5000", 0, 0},
  };
  // "2e4932" fails on its last digit, position 6, because 2e493 fits but 2e4932 is beyond the
  // largest long double, about 1.19e4932.
  for (const Case& c : cases) {
    const Converted<long double> r = textToReal(c.text);
    EXPECT_EQ(r.errorPos, c.errorPos) << '"' << c.text << '"';
    EXPECT_EQ(r.value, c.value) << '"' << c.text << '"';
  }
}

TEST(NumberText, RealOverflowInLongMantissas) {
  // 1 followed by 4932 zeros is 1e4932, still in range; one more zero is not.
  const std::string inRange = "1" + std::string(4932, '0');
  EXPECT_EQ(textToReal(inRange).errorPos, 0);
  EXPECT_EQ(textToReal(inRange).value, 1e4932L);
  // inRange is 4933 characters long, so the extra zero is character 4934, where the error lands,
  // and the value stays 1e4932.
  const Converted<long double> over = textToReal(inRange + "0.5");
  EXPECT_EQ(over.errorPos, 4934);
  EXPECT_EQ(over.value, 1e4932L);
  // A negative exponent brings an oversized mantissa back into range.
  EXPECT_EQ(textToReal(inRange + "00e-4924").value, 1e10L);
  EXPECT_TRUE(textToReal(inRange + "00e-4924").ok());
}

TEST(NumberText, IntPositionsAndValues) {
  struct Case {
    const char* text;
    std::int32_t value;
    int errorPos;
  };
  // A $ after the optional sign reads hexadecimal. On overflow the value keeps the digits read
  // before the one that overflows, so "2147483648" gives 214748364 with the error on its tenth
  // character.
  const Case cases[] = {
      {"12a4", 12, 3},
      {" 12", 12, 0},
      {"-42", -42, 0},
      {"+0", 0, 0},
      {"$1F", 31, 0},
      {"-$1f", -31, 0},
      {"$", 0, 2},
      {"$G", 0, 2},
      {"", 0, 1},
      {"+", 0, 2},
      {"12 ", 12, 3},
      {"1.5", 1, 2},
      {"1e3", 1, 2},
      {"2147483647", 2147483647, 0},
      {"-2147483648", INT32_MIN, 0},
      {"$7FFFFFFF", 2147483647, 0},
      {"-$80000000", INT32_MIN, 0},
      {"2147483648", 214748364, 10},
      {"-2147483649", -214748364, 11},
      {"$80000000", 0x8000000, 9},
      {"99999999999", 999999999, 10},
  };
  for (const Case& c : cases) {
    const Converted<std::int32_t> r = textToInt(c.text);
    EXPECT_EQ(r.errorPos, c.errorPos) << '"' << c.text << '"';
    EXPECT_EQ(r.value, c.value) << '"' << c.text << '"';
  }
}

TEST(NumberText, FixedFormats) {
  struct Case {
    long double value;
    int decimals;
    int width;
    const char* text;
  };
  const long double inf = std::numeric_limits<long double>::infinity();
  // Arguments are value, decimals and a minimum width. Shorter results are padded on the left with
  // blanks, and longer ones, such as 123456.79 in a width of 4, are not cut.
  const Case cases[] = {
      {1.2L, 20, 24, "  1.20000000000000000000"},
      {-0.003483L, 20, 24, " -0.00348300000000000000"},
      {0, 20, 24, "  0.00000000000000000000"},
      {1.3L, 4, 8, "  1.3000"},
      {1.75, 3, 6, " 1.750"},
      {1.42, 5, 7, "1.42000"},
      {123456.789L, 2, 4, "123456.79"},
      {1.0L / 3, 20, 0, "0.33333333333333333300"},
      {2.0L / 3, 20, 0, "0.66666666666666666700"},
      {-2.0L / 3, 3, 0, "-0.667"},
      {1e20L, 2, 0, "100000000000000000000.00"},
      {1e-30L, 20, 0, "0.00000000000000000000"},
      {9.9999L, 2, 0, "10.00"},
      {64, 0, 3, " 64"},
      // Exact halves go to the even neighbour.
      {0.125L, 2, 0, "0.12"},
      {0.375L, 2, 0, "0.38"},
      {2.5L, 0, 0, "2"},
      // One rounding only: 0.1349999... must not become 0.135 first and then 0.14.
      {0.13499999999999999990L, 2, 0, "0.13"},
      // The 18-digit cap rounds (to even) before the places run out.
      {999999999999999999.5L, 1, 0, "1000000000000000000.0"},
      // A zero result has no minus sign.
      {-0.001L, 2, 6, "  0.00"},
      {-0.0L, 1, 0, "0.0"},
      {std::numeric_limits<long double>::quiet_NaN(), 2, 6, "   NAN"},
      {inf, 2, 6, "   INF"},
      {-inf, 2, 0, "-INF"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(formatFixed(c.value, c.decimals, c.width), c.text) << c.text;
  // formatCoordinate gives the 24-wide, 20-decimal form of the first cases.
  EXPECT_EQ(formatCoordinate(-2.0L), " -2.00000000000000000000");

  // Rounded up, the largest value would show digits beyond the range: they are rounded down.
  const std::string largest = formatFixed(-LDBL_MAX, 1, 0);
  // LDBL_MAX has 4933 digits before the point, shown as 18 significant digits and 4915 zeros, and
  // reading it back proves the text stays in range.
  EXPECT_EQ(largest, "-118973149535723176" + std::string(4915, '0') + ".0");
  EXPECT_TRUE(textToReal(largest).ok());
}

TEST(NumberText, IntegersAsText) {
  EXPECT_EQ(intToText(0), "0");
  EXPECT_EQ(intToText(-42), "-42");
  EXPECT_EQ(intToText(INT64_MIN), "-9223372036854775808");
}

TEST(NumberText, ScientificForms) {
  struct Case {
    long double value;
    const char* text;
  };
  const long double inf = std::numeric_limits<long double>::infinity();
  // Always 18 significant digits and a signed four-digit exponent. Unlike formatFixed, negative
  // zero keeps its minus sign here.
  const Case cases[] = {
      {1.2L, "1.20000000000000000E+0000"},
      {-0.003483L, "-3.48300000000000000E-0003"},
      {64, "6.40000000000000000E+0001"},
      {0, "0.00000000000000000E+0000"},
      {-0.0L, "-0.00000000000000000E+0000"},
      {1e-4000L, "1.00000000000000000E-4000"},
      {2.0L / 3, "6.66666666666666667E-0001"},
      // Rounded down: ...177E+4932 would be beyond the range.
      {LDBL_MAX, "1.18973149535723176E+4932"},
      {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
      {inf, "INF"},
      {-inf, "-INF"},
  };
  for (const Case& c : cases) EXPECT_EQ(realToText(c.value), c.text) << c.text;
  // The LDBL_MAX text, rounded down, reads back without overflow.
  EXPECT_TRUE(textToReal(realToText(LDBL_MAX)).ok());
}

// Eighteen significant digits survive text -> extended -> text unchanged.
TEST(NumberText, EighteenDigitValuesReadBackExactly) {
  const long double defaults[] = {1.2L, -2.0L, -1.2L, -0.003483L, 0.268545L, 64.0L};
  // The default values read back exactly from their scientific text.
  for (long double value : defaults) EXPECT_EQ(textToReal(realToText(value)).value, value);

  Random random;
  for (int i = 0; i < 2000; ++i) {
    // Each text has an optional minus, one non-zero leading digit, 17 more digits and an exponent
    // padded to four digits. This is the form realToText writes, so it must come back character
    // for character.
    std::string text = random.R(2) ? "-" : "";
    text += std::to_string(1 + random.R(9)) + ".";
    for (int d = 0; d < 17; ++d) text += static_cast<char>('0' + random.R(10));
    const int exponent = static_cast<int>(random.R(9862)) - 4931;
    text += exponent < 0 ? "E-" : "E+";
    const std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    text += std::string(4 - digits.size(), '0') + digits;
    const Converted<long double> read = textToReal(text);
    ASSERT_TRUE(read.ok()) << text;
    EXPECT_EQ(realToText(read.value), text);
  }
}

}  // namespace
}  // namespace vorlane
