// The runner's picture of a small list holding every shape kind, from the test clock's seed.
// A mismatch writes the picture beside its reference as NAME.actual.bmp;
// VORLANE_UPDATE_GOLDEN=1 rewrites the reference (an 8-bit run-length encoded bitmap).
#include <gtest/gtest.h>

#include "support/GoldenPicture.h"

#include "vista/VistaRunner.h"
#include "vista/VistaTestSupport.h"

namespace vorlane {
namespace {

using testing::block;

// clang-format off
const std::vector<std::string> kEveryShape{
    "Vista List",
    "dtVRectangle", "X : 0", "Y : 150", "X2: 320", "Y2: 150", "X3: 320", "Y3: 240", "X4: 0",
    "Y4: 240", "Z : 2", "E : 0", "V1: 32768", "V2: 12632256",
    "dtVTriangle", "X : 20", "Y : 150", "X2: 200", "Y2: 150", "X3: 110", "Y3: 40", "Z : 3",
    "E : -40", "V1: 16384", "V2: 16777215",
    "dtEllipse", "X : 230", "Y : 10", "X2: 290", "Y2: 70", "V1: 65535", "V2: 0",
    "dtCSEllipse", "X : 230", "Y : 10", "X2: 290", "Y2: 70", "Lx: 2", "Ly: 2", "V1: 0", "V2: 0",
    "dtTriangle", "X : 10", "Y : 10", "X2: 60", "Y2: 10", "X3: 35", "Y3: 50", "V1: 255",
    "V2: 0",
    "dtTSTriangle", "X : 200", "Y : 160", "X2: 300", "Y2: 230", "X3: 260", "Y3: 170", "Lx: 2",
    "Ly: 2", "V1: 0", "V2: 0",
    "dtRectangle", "X : 70", "Y : 10", "X2: 100", "Y2: 30", "V1: 16711680", "V2: 0",
    "dtRoundRect", "X : 110", "Y : 10", "X2: 150", "Y2: 30", "V1: 16711935", "V2: 0",
    "dtLine", "X : 10", "Y : 230", "X2: 150", "Y2: 170", "V1: 65280", "V2: 0",
    "dtVPRectangle", "X : 160", "Y : 80", "X2: 220", "Y2: 120", "V1: 255", "V2: 65280",
    "V3: 16711680", "V4: 16777215", "V4: 6",
    "dtVERectangle", "X : 230", "Y : 80", "X2: 310", "Y2: 110", "V1: 0", "V2: 0", "CC: 3",
    "dtVBRectangle", "X : 160", "Y : 40", "X2: 200", "Y2: 70", "V1: 8421504", "V2: 0",
    "NONE.BMP",
    "dtVCRectangle", "X : 160", "Y : 130", "X2: 200", "Y2: 145", "V1: 8388736", "V2: 0", "",
};
// clang-format on

class VistaGolden : public testing::VistaTest {};

TEST_F(VistaGolden, EveryShapeKind) {
  usePicture(320, 240);
  setUp();
  s.state.PolygonClicks = 102;  // triangles picked: the triangle tool fills
  setList(kEveryShape);
  DIYRunClick(s);
  ASSERT_TRUE(host.messages.empty()) << host.messages[0].text;
  testing::expectGoldenPicture(s.ImageSurface, "vista_every_shape");
}

}  // namespace
}  // namespace vorlane
