/*
 * Tests the colour choosers for the set family, point family, San Marcos and Newton fractals. Each
 * chooser takes a ColourContext holding both test palettes, the background, the Fractal Back flag,
 * a scheme and a limit. It returns a colour, or nothing when the scheme leaves the pixel alone.
 * Most expected values follow from a count taken modulo a palette size.
 */
#include "fractals/Colouring.h"

#include <gtest/gtest.h>

#include "fractals/FractalTestSupport.h"
#include "fractals/NewtonGenerators.h"

namespace vorlane {
namespace {

using testing::entry16;
using testing::entry256;
using testing::kBackground;

// Builds a context whose palettes are the fixtures' entry16 and entry256 tables, so each
// expectation can name the palette entry it wants.
ColourContext context(int scheme, int limit = 64, bool fractalBack = false) {
  ColourContext k;
  for (int i = 0; i < 16; ++i) k.colors16[i] = entry16(i);
  for (int i = 0; i < 256; ++i) k.colors256[i] = entry256(i);
  k.background = kBackground;
  k.fractalBack = fractalBack;
  k.scheme = scheme;
  k.limit = limit;
  return k;
}

constexpr Colour kUpper = 0x123456;

TEST(SetFamily, RotatingSchemesAndFractalBack) {
  // Scheme 0 rotates through 16 colours: 21 mod 16 = 5. A count equal to the limit, 64, gives
  // entry 0 unless Fractal Back gives the background.
  EXPECT_EQ(setFamilyColour(context(0), 21, 0, 0, kUpper), entry16(5));
  EXPECT_EQ(setFamilyColour(context(0), 64, 0, 0, kUpper), entry16(0));
  EXPECT_EQ(setFamilyColour(context(0, 64, true), 64, 0, 0, kUpper), kBackground);
  EXPECT_EQ(setFamilyColour(context(0, 64, true), 63, 0, 0, kUpper), entry16(15));
  // Scheme 1: the interior is Colors256[64] for limit 64, the background with Fractal Back.
  EXPECT_EQ(setFamilyColour(context(1), 64, 0, 0, kUpper), entry256(64));
  EXPECT_EQ(setFamilyColour(context(1, 64, true), 64, 0, 0, kUpper), kBackground);
  // 300 mod 256 = 44 with limit 1000: counts below the limit wrap through the 256-colour palette.
  EXPECT_EQ(setFamilyColour(context(1, 1000), 300, 0, 0, kUpper), entry256(44));
  // Scheme 2 takes count 33 from the 16-colour palette (33 mod 16 = 1) and count 34 from the
  // 256-colour one.
  EXPECT_EQ(setFamilyColour(context(2), 33, 0, 0, kUpper), entry16(1));
  EXPECT_EQ(setFamilyColour(context(2), 34, 0, 0, kUpper), entry256(34));
  // The fifth item and unknown schemes leave the pixel alone.
  EXPECT_FALSE(setFamilyColour(context(4), 10, 0, 0, kUpper));
  EXPECT_FALSE(setFamilyColour(context(-1), 10, 0, 0, kUpper));
  EXPECT_FALSE(setFamilyColour(context(6), 10, 0, 0, kUpper));
}

TEST(Decomposition, ClassesByQuadrantWithTheStoredConstant) {
  EXPECT_TRUE(decompositionUpper(-1, 0));
  EXPECT_FALSE(decompositionUpper(-1, -0.5L));
  EXPECT_TRUE(decompositionUpper(0, -5));  // a = 0 is always upper
  EXPECT_TRUE(decompositionUpper(1, 0.5L));
  EXPECT_FALSE(decompositionUpper(1, -0.5L));
  EXPECT_TRUE(decompositionUpper(-1, 1e-30L));
  // a < 0, b < 0: upper only when the angle vanishes next to 3.14159625.
  EXPECT_TRUE(decompositionUpper(-1, -1e-30L));
  EXPECT_FALSE(decompositionUpper(-1, -1e-10L));
  // Scheme 3 gives the background to lower-class points and the passed upper colour to upper ones.
  EXPECT_EQ(setFamilyColour(context(3), 5, -1, -0.5L, entry256(0)), kBackground);
  EXPECT_EQ(setFamilyColour(context(3), 5, -1, 0, entry256(0)), entry256(0));
}

TEST(PointFamily, JuliaAndDragonSchemes) {
  using enum PointKind;
  // Scheme 0: escaped pixels Colors16[0] (background with Fractal Back), the interior by s.
  EXPECT_EQ(pointFamilyColour(context(0), JuliaOrDragon, 10, 0, 0, 9), entry16(0));
  EXPECT_EQ(pointFamilyColour(context(0, 64, true), JuliaOrDragon, 10, 0, 0, 9), kBackground);
  // An interior point takes entry round(14 s) mod 14 + 1. For s = 0.5 that is 7 + 1 = 8, and for s
  // = 0 it is 1.
  EXPECT_EQ(pointFamilyColour(context(0), JuliaOrDragon, 64, 0, 0, 0.5L), entry16(8));
  EXPECT_EQ(pointFamilyColour(context(0), JuliaOrDragon, 64, 0, 0, 0), entry16(1));
  EXPECT_EQ(pointFamilyColour(context(0), JuliaOrDragon, 64, 0, 0, 1.0L), entry16(1));  // 14 mod 14
  // round(14 s) halves to even: s = 1.5/14 rounds 1.5 to 2.
  EXPECT_EQ(pointFamilyColour(context(0), JuliaOrDragon, 64, 0, 0, 1.5L / 14), entry16(3));
  // Scheme 1: Fractal Back paints the escaped outside.
  EXPECT_EQ(pointFamilyColour(context(1, 64, true), JuliaOrDragon, 10, 0, 0, 9), kBackground);
  EXPECT_EQ(pointFamilyColour(context(1, 64, true), JuliaOrDragon, 64, 0, 0, 1), entry256(64));
  // Scheme 3 picks by the sign of b: positive gives entry 255, negative the background.
  EXPECT_EQ(pointFamilyColour(context(3), JuliaOrDragon, 3, 1, 0.1L, 0), entry256(255));
  EXPECT_EQ(pointFamilyColour(context(3), JuliaOrDragon, 3, 1, -0.1L, 0), kBackground);
  // Scheme 4 shades every pixel by s unless Fractal Back takes the escaped ones.
  EXPECT_EQ(pointFamilyColour(context(4), JuliaOrDragon, 3, 0, 0, 0.5L), entry16(8));
  EXPECT_EQ(pointFamilyColour(context(4, 64, true), JuliaOrDragon, 3, 0, 0, 0.5L), kBackground);
  EXPECT_FALSE(pointFamilyColour(context(5), JuliaOrDragon, 3, 0, 0, 0));
  EXPECT_FALSE(pointFamilyColour(context(6), JuliaOrDragon, 3, 0, 0, 0));
  // Huge or broken s never indexes outside the set.
  EXPECT_TRUE(pointFamilyColour(context(0), JuliaOrDragon, 64, 0, 0, 1e4000L));
}

TEST(PointFamily, PhoenixSchemeZeroRotatesForEveryPixel) {
  // Phoenix scheme 0 takes count mod 16 for escaped and interior pixels alike: 10 gives 10, 64
  // gives 0.
  EXPECT_EQ(pointFamilyColour(context(0), PointKind::Phoenix, 10, 0, 0, 9), entry16(10));
  EXPECT_EQ(pointFamilyColour(context(0), PointKind::Phoenix, 64, 0, 0, 0.5L), entry16(0));
  EXPECT_EQ(pointFamilyColour(context(0, 64, true), PointKind::Phoenix, 10, 0, 0, 9), kBackground);
}

TEST(SanMarcos, HalvesAndEscapedPoints) {
  const ColourContext k = context(6, 64);
  // Row 0 of 48 is in the upper half and starts at entry 8. Row 24 is in the lower half and starts
  // at 0.
  EXPECT_EQ(sanMarcosColour(k, 10, 0, 0, 48), entry16(8));   // escaped, upper half
  EXPECT_EQ(sanMarcosColour(k, 10, 0, 24, 48), entry16(0));  // escaped, lower half
  // Interior points add 1 + round(100 s) mod 6 to the half's base. For 0.03 in the upper half that
  // is 8 + 1 + 3, and for 0.07 in the lower half 0 + 1 + 1.
  EXPECT_EQ(sanMarcosColour(k, 64, 0.03L, 23, 48), entry16(8 + 1 + 3));
  EXPECT_EQ(sanMarcosColour(k, 64, 0.07L, 47, 48), entry16(1 + 1));  // round(7) mod 6
}

TEST(NewtonColouring, BasinsAndIntensities) {
  using enum NewtonKind;
  const ColourContext k = context(0);
  EXPECT_EQ(newtonColour(k, Lobster, {65, 1, 0}), composeColour(0, 0, 15));
  EXPECT_EQ(newtonColour(k, Newton, {65, 1, 0}), composeColour(0, 0, 16));
  // Count 3 gives intensity 45, that is 15 per step. Positive y goes to red and negative y to
  // green.
  EXPECT_EQ(newtonColour(k, Lobster, {3, -0.5L, 0.8L}), composeColour(45, 0, 0));
  EXPECT_EQ(newtonColour(k, Lobster, {3, -0.5L, -0.8L}), composeColour(0, 45, 0));
  // The band -0.3 <= x <= 0 is lower-left whatever y.
  for (long double x : {-0.3L, -0.1L, 0.0L})
    EXPECT_EQ(newtonColour(k, Lobster, {2, x, 5}), composeColour(0, 30, 0)) << (double)x;
  // Scheme 1 wraps the count modulo 255: 300 gives entry 45.
  EXPECT_EQ(newtonColour(context(1), Lobster, {300, 1, 0}), entry256(45));  // mod 255
  EXPECT_EQ(newtonColour(context(1), Newton, {13, 1, 0}), entry256(5));
  EXPECT_EQ(newtonColour(context(1), Newton, {13, -1, 1}), entry256(20));
  EXPECT_EQ(newtonColour(context(1), Newton, {13, -1, -1}), entry256(37));
  // Scheme 2 takes count 13 from the 16-colour palette and count 14 from the 256-colour one.
  EXPECT_EQ(newtonColour(context(2), Newton, {13, 1, 0}), entry16(13));
  EXPECT_EQ(newtonColour(context(2), Newton, {14, 1, 0}), entry256(14));
  EXPECT_EQ(newtonColour(context(3), Newton, {14, -1, -0.5L}), kBackground);
  EXPECT_EQ(newtonColour(context(3), Lobster, {14, -1, 0}), entry256(0));
  EXPECT_FALSE(newtonColour(context(4), Newton, {14, 1, 0}));
}

}  // namespace
}  // namespace vorlane
