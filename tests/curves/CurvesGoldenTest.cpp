// One reference picture per curve at a small level, kept as an 8-bit RLE bitmap. The caption's
// box is painted over before comparing, as its glyphs depend on the fonts of the machine. A
// mismatch writes the picture beside the reference as NAME.actual.bmp; VORLANE_UPDATE_GOLDEN=1
// rewrites the references.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/Canvas.h"
#include "curves/CurvesDispatch.h"
#include "curves/CurvesTestSupport.h"
#include "support/GoldenPicture.h"

namespace vorlane {
namespace {

using namespace curves;

// One reference picture: name is both the reference file's name and the test's suffix, and caption
// is the top-left of the caption box to paint over.
struct Golden {
  const char* name;
  const char* group;
  int item;
  int level;
  Point caption;
};

// Lets gtest print a parameter by its name instead of its bytes.
void PrintTo(const Golden& g, std::ostream* os) {
  *os << g.name;
}

// Parameterised over Golden, with the session and host of CurvesTest.
class CurvesGoldenPicture : public testing::CurvesTest,
                            public ::testing::WithParamInterface<Golden> {};

TEST_P(CurvesGoldenPicture, MatchesItsReference) {
  const Golden& g = GetParam();
  draw(g.group, g.item, g.level);
  // Painting over a copy leaves the session's picture as it was drawn.
  Raster picture = s.ImageSurface;
  Canvas& c = picture.canvas();
  c.brush.colour = 0xFF00FF;
  c.brush.style = BrushStyle::Solid;
  // With kTopLeft the box runs from (8,8) to (310,34), reaching 2 pixels above and left of the
  // caption, 300 to the right and 24 down.
  c.fillRect({g.caption.x - 2, g.caption.y - 2, g.caption.x + 300, g.caption.y + 24});

  // On a mismatch this writes NAME.actual.bmp beside the reference, and with
  // VORLANE_UPDATE_GOLDEN=1 it rewrites the reference.
  testing::expectGoldenPicture(picture, g.name);
}

// Where most captions are expected; Sier Box, H - H Dragon and Twin Dragon give their own
// positions below.
constexpr Point kTopLeft{10, 10};

// The last argument names each instance after the Golden's name, so a failing picture's test and
// file share one name.
INSTANTIATE_TEST_SUITE_P(
    Curves, CurvesGoldenPicture,
    ::testing::Values(Golden{"curve_cesaro", kCesaroSnowGroup, 0, 3, kTopLeft},
                      Golden{"curve_cesaro_md", kCesaroSnowGroup, 1, 3, kTopLeft},
                      Golden{"curve_cesaro_x2", kCesaroSnowGroup, 2, 3, kTopLeft},
                      Golden{"curve_polya", kCesaroSnowGroup, 3, 6, kTopLeft},
                      Golden{"curve_polya_gosper", kCesaroSnowGroup, 4, 3, kTopLeft},
                      Golden{"curve_snow_7", kCesaroSnowGroup, 5, 2, kTopLeft},
                      Golden{"curve_snow_hall", kCesaroSnowGroup, 6, 2, kTopLeft},
                      Golden{"curve_snow_13", kCesaroSnowGroup, 7, 2, kTopLeft},
                      Golden{"curve_snowflake", kVonKochGroup, 0, 3, kTopLeft},
                      Golden{"curve_gosper", kVonKochGroup, 1, 3, kTopLeft},
                      Golden{"curve_koch_hex_8", kVonKochGroup, 2, 2, kTopLeft},
                      Golden{"curve_koch_3", kVonKochGroup, 3, 3, kTopLeft},
                      Golden{"curve_koch_8", kVonKochGroup, 4, 2, kTopLeft},
                      Golden{"curve_koch_18", kVonKochGroup, 5, 2, kTopLeft},
                      Golden{"curve_koch_32", kVonKochGroup, 6, 2, kTopLeft},
                      Golden{"curve_koch_50", kVonKochGroup, 7, 2, kTopLeft},
                      Golden{"curve_peano", kPeanoGroup, 0, 2, kTopLeft},
                      Golden{"curve_peano_mod", kPeanoGroup, 1, 2, kTopLeft},
                      Golden{"curve_hilbert", kHilbertGroup, 0, 4, kTopLeft},
                      Golden{"curve_hilbert_2", kHilbertGroup, 1, 3, kTopLeft},
                      Golden{"curve_hilbert_3d", kHilbertGroup, 2, 2, kTopLeft},
                      Golden{"curve_sierpinski", kSierpinskiGroup, 0, 4, kTopLeft},
                      Golden{"curve_sier_box", kSierpinskiGroup, 1, 2, {10, 470}},
                      Golden{"curve_sier_gasket", kSierpinskiGroup, 2, 3, kTopLeft},
                      Golden{"curve_hh_dragon", kDragonGroup, 0, 8, {1, 10}},
                      Golden{"curve_twin_dragon", kDragonGroup, 1, 5, {320, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorlane
