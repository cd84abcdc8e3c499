/*
 * Tests the shadow drawings. It checks the caption text, shadowBump's height at and near the
 * centre, and where the sine and cosine surfaces land on a 401-pixel picture. It also checks that
 * the edit-driven variants read and report their edits, while the fixed variants draw the same
 * whatever the edits hold.
 */
#include "elevation/Shadows.h"

#include <cmath>

#include "core/RenderFrame.h"

#include "elevation/BumpsTestSupport.h"

namespace vorlane {
namespace {

using testing::BumpsTest;

struct CaptionCase {
  ShadowParams params;
  const char* caption;
};

// Each angle is right-aligned in six characters with two decimals. The cosine form shortens
// "Illumination" to "Illum".
TEST(ShadowCaption, FormatsTheAnglesInSixCharactersWithTwoDecimals) {
  // Empty params give 90, 3.00, 0.30 and 20 in the caption, which are ShadowParams' own defaults.
  const CaptionCase cases[] = {
      {{}, "Plot angle: 90  View angle:   3.00  Illumination angle:   0.30  Magnification: 20"},
      {{.cosine = true},
       "Plot angle: 90  View angle:   3.00  Illum angle:   0.30  Magnification: 20"},
      {{.r = -12.345L, .d = 1234.5L, .g = -7, .h = 0},
       "Plot angle: -7  View angle: -12.35  Illumination angle: 1234.50  Magnification: 0"},
  };
  for (const CaptionCase& c : cases) EXPECT_EQ(shadowCaption(c.params), c.caption);
}

TEST(ShadowBump, TakesTheSinesLimitAtTheCentreAndLeavesTheCosinesPoleOut) {
  // At distance 0 the sine bump takes its limit g. The sign follows i: i = 2 gives 90 and i = -1
  // gives -90.
  EXPECT_EQ(shadowBump({.g = 90, .i = 2}, 0), 90);
  EXPECT_EQ(shadowBump({.g = 90, .i = -1}, 0), -90);
  // The cosine bump has no value at distance 0, so the centre is left out.
  EXPECT_FALSE(shadowBump({.cosine = true}, 0));
  // Away from the centre the cosine bump is g cos(r) / r, negated for negative i: here -90 cos 2 /
  // 2.
  EXPECT_NEAR(*shadowBump({.g = 90, .i = -3, .cosine = true}, 2), -90 * std::cos(2.0) / 2, 1e-12);
  EXPECT_NEAR(*shadowBump({.g = 90}, 1e-9L), 90, 1e-9);
}

// With H = 401 the centre (200, 200) lies on depth row 20. Magnification 1 keeps the
// neighbouring bumps low, so what happens at the centre shows.
class ShadowCentreTest : public BumpsTest {
 protected:
  ShadowCentreTest() { usePicture(401, 401); }
};

TEST_F(ShadowCentreTest, TheSineCentreIsDrawnAtItsLimitHeight) {
  DrawShadowSurface(s, {.h = 1});
  // Depth 200 / 3 + 90 = 156.67 rounds to 157: row 2 (200 - 157).
  EXPECT_EQ(s.ImageSurface.at(200, 86), s.state.V2Color);
  // Its height hides the rows behind it (depths 70 to 154) in that column.
  for (int y = 100; y <= 250; ++y) ASSERT_EQ(s.ImageSurface.at(200, y), colours::Black) << y;
}

TEST_F(ShadowCentreTest, TheCosinePoleLeavesItsColumnOpenForTheRowsBehind) {
  DrawShadowSurface(s, {.h = 1, .cosine = true});
  // Row 21 at the centre: depth 210 / 3 + 90 cos(10) / 10 = 62.45, above row 19's 55.78.
  EXPECT_NE(s.ImageSurface.at(200, 2 * (200 - 62)), colours::Black);
}

TEST_F(BumpsTest, ShadowsReadTheirEditsAndReportBadNumbers) {
  s.controls.setText(bumps::kGEdit, "4x5");
  s.controls.setText(bumps::kREdit, "2.5");
  display(bumps::kSinShadowEdits);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Error in File data Number: \r\n2\r\n4x5");
  // With r 2.5 and g 4, a direct draw makes the same picture, so the bad G text "4x5" is still
  // read as 4 after its report.
  const Raster withEdits = s.ImageSurface;
  BeginRender(s);
  DrawShadow(s, {.r = 2.5L, .g = 4});
  EXPECT_TRUE(samePixels(withEdits, s.ImageSurface));
}

TEST_F(BumpsTest, TheFixedShadowsIgnoreTheEdits) {
  display(bumps::kCosineShadow);
  const Raster fixed = s.ImageSurface;
  s.controls.setText(bumps::kHEdit, "7");
  s.controls.setText(bumps::kIEdit, "-1");
  display(bumps::kCosineShadow);
  EXPECT_TRUE(samePixels(fixed, s.ImageSurface));
  display(bumps::kCosineShadowEdits);
  // The edit-driven cosine variant does use H 7 and I -1, so its picture changes.
  EXPECT_FALSE(samePixels(fixed, s.ImageSurface));
}

}  // namespace
}  // namespace vorlane
