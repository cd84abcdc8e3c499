// Zoomed views of the finished picture, and the render frame leaving and restoring them.
#include "core/Zoom.h"

#include <gtest/gtest.h>

#include "core/RenderFrame.h"
#include "core/Session.h"
#include "support/TestHost.h"
#include "support/TestRegistry.h"

namespace vorlane {
namespace {

// Each pixel gets the low 8 bits of x in one channel and the low 8 bits of y in another. The third
// channel holds (x >> 8) + (y >> 8) * 4, which is 0 to 2 for x and 0 or 4 for y. So no two pixels
// of the 640 by 480 surface share a colour.
class ZoomTest : public ::testing::Test {
 protected:
  ZoomTest() {
    // A picture whose pixels differ everywhere, so any move or scale shows.
    for (int y = 0; y < s.ImageSurface.height(); ++y)
      for (int x = 0; x < s.ImageSurface.width(); ++x)
        s.ImageSurface.put(x, y, composeColour(x & 0xFF, y & 0xFF, (x >> 8) + (y >> 8) * 4));
  }

  // Arms the zoom, sets the drag's start and end points, and then finishes the drag, which is the
  // sequence a mouse drag over the picture goes through.
  void zoomBox(Point from, Point to) {
    ZoomInMouse(s);
    s.state.DragOrigin = from;
    s.state.DragPoint = to;
    ZoomMouseDo(s);
  }

  testing::TestHost host;
  Session s{host, testing::registryOf<>()};
};

// The dragged corners are put in order first. Dragging from bottom right to top left therefore
// gives the same source rectangle and the same pixels as dragging the other way.
TEST_F(ZoomTest, BoxDraggedEitherWayGivesTheSameView) {
  zoomBox({300, 200}, {100, 80});
  const Raster backwards = s.ImageSurface;
  const Rect source = s.state.ZoomSourceRect;
  UnZoom(s);
  zoomBox({100, 80}, {300, 200});
  EXPECT_EQ(s.state.ZoomSourceRect, source);
  EXPECT_TRUE(samePixels(s.ImageSurface, backwards));
}

// A box 100 wide is made 75 high about its vertical centre. For 100 to 110 the centre is 105, so
// 105 - 37 = 68 and 68 + 75 = 143. For 100 to 300 the centre is 200, giving 163 to 238.
TEST_F(ZoomTest, BoxTakesThreeQuartersOfItsWidthAboutItsCentre) {
  struct Case {
    Point from, to;
    int top, bottom;
  };
  // Width 100 makes the box 75 high; 10 high grows, 200 high shrinks, the centre stays.
  for (const Case& c :
       {Case{{100, 100}, {200, 110}, 68, 143}, Case{{100, 100}, {200, 300}, 163, 238}}) {
    zoomBox(c.from, c.to);
    EXPECT_EQ(s.state.ZoomSourceRect, (Rect{100, c.top, 200, c.bottom}));
    EXPECT_EQ(s.state.ZoomSourceRect.height(), 75);
    UnZoom(s);
  }
}

// The view is sized to the scroll box less 4 each way. After the drag, ZoomMouseArmed is cleared
// and ZoomActive is set.
TEST_F(ZoomTest, ViewFillsTheScrollBoxLessFour) {
  zoomBox({0, 0}, {64, 48});
  EXPECT_EQ(s.ImageSurface.width(), host.scrollBox.width - 4);
  EXPECT_EQ(s.ImageSurface.height(), host.scrollBox.height - 4);
  EXPECT_EQ(s.state.ZoomMouseArmed, 0);
  EXPECT_EQ(s.state.ZoomActive, 1);
}

// Zooming out one step and then UnZoom gives back the exact original pixels and clears ZoomActive.
TEST_F(ZoomTest, ZoomOutOneThenUnZoomLeavesThePicture) {
  const Raster before = s.ImageSurface;
  ZoomOutOne(s);
  UnZoom(s);
  EXPECT_TRUE(samePixels(s.ImageSurface, before));
  EXPECT_EQ(s.state.ZoomActive, 0);
}

// A box of zero size still marks the zoom as active without failing, and UnZoom restores the 640
// wide picture.
TEST_F(ZoomTest, EmptyBoxShowsAnEmptyViewWithoutFailing) {
  zoomBox({50, 50}, {50, 50});
  EXPECT_EQ(s.state.ZoomActive, 1);
  UnZoom(s);
  EXPECT_EQ(s.ImageSurface.width(), 640);
}

// BeginRender leaves the zoom: the surface goes back to 640 wide, cleared to the background, and
// ZoomRestorePending is set. FinishRender then zooms the same source box onto the new picture.
// BackupBitmap keeps the full 640 wide picture.
TEST_F(ZoomTest, RenderLeavesTheZoomAndFinishShowsTheSameBoxOnTheNewPicture) {
  zoomBox({100, 100}, {200, 175});
  const Rect source = s.state.ZoomSourceRect;
  BeginRender(s);
  EXPECT_EQ(s.ImageSurface.width(), 640);
  EXPECT_EQ(s.state.ZoomRestorePending, 1);
  EXPECT_EQ(s.ImageSurface.at(5, 5), s.state.BackgroundColor);
  FinishRender(s);
  EXPECT_EQ(s.state.ZoomActive, 1);
  EXPECT_EQ(s.state.ZoomSourceRect, source);
  EXPECT_EQ(s.ImageSurface.width(), host.scrollBox.width - 4);
  EXPECT_EQ(s.BackupBitmap.width(), 640);
  EXPECT_EQ(s.ImageSurface.at(10, 10), s.state.BackgroundColor);
}

}  // namespace
}  // namespace vorlane
