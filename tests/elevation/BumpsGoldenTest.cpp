// Reference pictures of the shadows (without their caption, which depends on the fonts at
// hand) and of the lattice. A mismatch writes the picture beside its reference as
// NAME.actual.bmp; VORLANE_UPDATE_GOLDEN=1 rewrites the references (8-bit run-length encoded
// bitmaps).
#include <ostream>
#include <string>

#include "elevation/BumpsTestSupport.h"
#include "elevation/Shadows.h"
#include "elevation/SineLattice.h"
#include "support/GoldenPicture.h"

namespace vorlane {
namespace {

struct Golden {
  const char* name;
  int width, height;
  void (*draw)(Session&);
};

void PrintTo(const Golden& g, std::ostream* os) {
  *os << g.name;
}

class BumpsGoldenTest : public testing::BumpsTest, public ::testing::WithParamInterface<Golden> {};

TEST_P(BumpsGoldenTest, MatchesItsReference) {
  const Golden& g = GetParam();
  usePicture(g.width, g.height);
  s.ImageSurface.canvas().pen.colour = colours::White;
  g.draw(s);
  testing::expectGoldenPicture(s.ImageSurface, g.name);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, BumpsGoldenTest,
    ::testing::Values(
        Golden{"bumps_sin_shadow", 320, 240, [](Session& s) { DrawShadowSurface(s, {}); }},
        Golden{"bumps_sin_shadow_below", 320, 240,
               [](Session& s) { DrawShadowSurface(s, {.r = 2, .d = 0.5L, .h = 12, .i = -1}); }},
        Golden{"bumps_cosine_shadow", 320, 240,
               [](Session& s) { DrawShadowSurface(s, {.cosine = true}); }},
        Golden{"bumps_sin_lattice", 640, 480,
               [](Session& s) {
                 DrawSineLattice(s, {16, 8, 30, 30});
               }}),
    [](const ::testing::TestParamInfo<Golden>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorlane
