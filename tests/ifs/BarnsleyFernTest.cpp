#include "ifs/BarnsleyFern.h"

#include <gtest/gtest.h>

#include "core/Canvas.h"
#include "core/Dispatch.h"
#include "core/RenderFrame.h"
#include "ifs/IfsTestSupport.h"

namespace vorlane {
namespace {

constexpr Colour kFern = 0x00FF00;
constexpr FernPlacement kPagePlacement{40, 50, 0, -180};

class BarnsleyFernTest : public testing::IfsTest {
 protected:
  // What the Fern button should draw: the frame, the title, then the drawing.
  Raster fernButtonPicture(void (*draw)(Session&)) {
    s.random.seed = 0;
    BeginRender(s);
    s.ImageSurface.canvas().textOut(10, 10, "Fern");
    draw(s);
    FinishRender(s);
    return s.ImageSurface;
  }
};

// Rows are counted from half the width on both axes, so on a 640 x 480 picture the points
// below py = -160 fall below the picture and are lost; a taller picture shows them.
TEST_F(BarnsleyFernTest, PointsBelowThePictureAreLost) {
  DrawFern2D(s, kPagePlacement, 26000, kFern);
  const Raster wide = s.ImageSurface;
  ASSERT_GT(count(kFern), 0);

  usePicture(640, 640);
  s.random.seed = 0;
  DrawFern2D(s, kPagePlacement, 26000, kFern);
  int below = 0;
  for (int y = 0; y < 640; ++y)
    for (int x = 0; x < 640; ++x) {
      const Colour c = s.ImageSurface.at(x, y);
      if (y < 480)
        ASSERT_EQ(c, wide.at(x, y)) << x << "," << y;
      else if (c == kFern)
        ++below;
    }
  EXPECT_GT(below, 0);
}

// Alpha "0" on the page gives the flat fern; "0.1" already the projected 3D fern.
TEST_F(BarnsleyFernTest, AlphaZeroIsTheFlatFernAndAnyPositiveAlphaTheProjectedOne) {
  s.state.V1Color = kFern;
  const Raster flat =
      fernButtonPicture([](Session& s) { DrawFern2D(s, kPagePlacement, 26000, s.state.V1Color); });
  const Raster projected = fernButtonPicture([](Session& s) {
    DrawFern3D(s, kPagePlacement, 26000, s.state.V1Color, {0.1L, 115, 25});
  });
  ASSERT_FALSE(samePixels(flat, projected));

  for (const auto& [alpha, expected] : {std::pair{"0", &flat}, std::pair{"0.1", &projected}}) {
    s.controls.setText("AlphaEdit", alpha);
    s.random.seed = 0;
    ASSERT_TRUE(runHandler(s, "MGFernOKClick"));
    EXPECT_TRUE(samePixels(s.ImageSurface, *expected)) << alpha;
  }
}

TEST_F(BarnsleyFernTest, FourViewsInTheFirstFourColoursOfTheSixteen) {
  for (int k = 0; k < 16; ++k) s.state.Colors16.setEntry(k, composeColour(10 * k + 5, 0, 99));
  DrawFourViewFern(s);
  for (int k = 0; k < 4; ++k) EXPECT_GT(count(composeColour(10 * k + 5, 0, 99)), 500) << k;
  EXPECT_EQ(count(composeColour(45, 0, 99)), 0);
}

}  // namespace
}  // namespace vorlane
