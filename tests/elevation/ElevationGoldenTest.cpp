// The three views of one small deterministic model against their reference pictures. A
// mismatch writes the picture beside the reference as NAME.actual.bmp;
// VORLANE_UPDATE_GOLDEN=1 rewrites the references.
#include <gtest/gtest.h>

#include "support/GoldenPicture.h"

#include <ostream>
#include <string>

#include "ElevationTestSupport.h"

namespace vorlane {
namespace {

struct View {
  const char* name;
  int view;
  int colours;
};

void PrintTo(const View& v, std::ostream* os) {
  *os << v.name;
}

// A ridge and a basin over a slope: 64 x 48 heights from -30 to 90.
std::int32_t terrain(int c, int r) {
  const int ridge = 60 - 3 * std::abs(c - 40) - std::abs(r - 20);
  const int basin = (c - 16) * (c - 16) + (r - 30) * (r - 30) < 80 ? -30 : 0;
  return std::max(ridge, c / 4 + r / 3) + basin;
}

class ElevationGolden : public ::testing::TestWithParam<View> {};

TEST_P(ElevationGolden, MatchesItsReference) {
  const View& v = GetParam();
  testing::ElevationFixture f(64, 48);
  f.holdModel(64, 48, testing::gridOf(64, 48, terrain), 90, -30, 0);
  f.set("EMaxEdit", "90");
  f.set("EMinEdit", "-30");
  f.set("ECIEdit", "0");
  f.choose("EColorsRG", v.colours);
  f.choose("XYZDEMRG", v.view);
  f.run("EleRunClick");
  EXPECT_TRUE(f.host.messages.empty());
  testing::expectGoldenPicture(f.s.ImageSurface, v.name);
}

INSTANTIATE_TEST_SUITE_P(Views, ElevationGolden,
                         ::testing::Values(View{"elevation_tints", 0, 0},
                                           View{"elevation_contours", 1, 0},
                                           View{"elevation_wireframe", 2, 0}));

}  // namespace
}  // namespace vorlane
