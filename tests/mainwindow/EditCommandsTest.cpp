// The Edit menu: crop, cut out, copy and paste by a dragged area or the whole picture, and
// the paste commands following the clipboard.
#include "mainwindow/EditCommands.h"

#include <gtest/gtest.h>

#include "core/CanvasTestSupport.h"
#include "core/Dispatch.h"
#include "core/Session.h"
#include "mainwindow/MainWindowCommands.h"
#include "mainwindow/PictureMouse.h"
#include "support/TestHost.h"
#include "support/TestRegistry.h"

namespace vorlane {
namespace {

using canvastest::countColour;
using canvastest::variedRaster;

// The part of a raster in an area, copied pixel by pixel.
Raster part(const Raster& r, Rect area) {
  // The area's right and bottom edges are exclusive, since the width is right minus left.
  Raster out(area.width(), area.height());
  for (int y = 0; y < area.height(); ++y)
    for (int x = 0; x < area.width(); ++x) out.put(x, y, r.at(area.left + x, area.top + y));
  return out;
}

class EditCommandsTest : public ::testing::Test {
 protected:
  // Each test starts from a 160 by 120 picture, while the session's ImageWidth stays 640.
  EditCommandsTest() { s.ImageSurface.assign(original); }

  // The command, then a drag with a few moves from `from` to `to`.
  void areaEdit(const char* command, Point from, Point to) {
    // The command arms area editing; the mouse calls then drag, with moves in between as the
    // rubber band would see them.
    ASSERT_TRUE(runHandler(s, command));
    ImageMouseDown(s, from.x, from.y);
    ImageMouseMove(s, (from.x + to.x) / 2, from.y);
    ImageMouseMove(s, to.x, to.y);
    ImageMouseUp(s, to.x, to.y);
  }

  testing::TestHost host;
  Session s{host, testing::registryOf<registerMainWindow>()};
  const Raster original = variedRaster(160, 120);
};

TEST_F(EditCommandsTest, CropTakesTheAreaDraggedEitherWayWithoutMirrorOrEdge) {
  // The three drags start from different corners but must all give this same area.
  const Rect area{30, 20, 110, 90};
  for (const auto& [from, to] :
       {std::pair{Point{30, 20}, Point{110, 90}}, std::pair{Point{110, 90}, Point{30, 20}},
        std::pair{Point{30, 90}, Point{110, 20}}}) {
    s.ImageSurface.assign(original);
    areaEdit("CropEdgeClick", from, to);
    EXPECT_TRUE(samePixels(s.ImageSurface, part(original, area)))
        << from.x << "," << from.y << " to " << to.x << "," << to.y;
    EXPECT_EQ(s.state.AreaEditMode, 0);
  }
  // The crop changes only the surface: ImageWidth and the backup bitmap keep their 640.
  EXPECT_EQ(s.state.ImageWidth, 640);
  EXPECT_EQ(s.BackupBitmap.width(), 640) << "the backup stays";
}

TEST_F(EditCommandsTest, CropBeyondThePictureKeepsToItsEdges) {
  // The drag is clipped to the 160 by 120 picture, so the 60 by 40 corner from (100, 80) remains.
  areaEdit("CropEdgeClick", {100, 80}, {400, 300});
  EXPECT_TRUE(samePixels(s.ImageSurface, part(original, {100, 80, 160, 120})));
}

TEST_F(EditCommandsTest, CutOutInnerCopiesTheAreaAndLeavesItWhite) {
  // The drag runs backwards, so the area is normalised to 40 by 30, which is 1200 white pixels.
  areaEdit("CutOutInnerClick", {50, 40}, {10, 10});
  ASSERT_TRUE(host.clipboard);
  EXPECT_TRUE(samePixels(*host.clipboard, part(original, {10, 10, 50, 40})));
  EXPECT_EQ(countColour(part(s.ImageSurface, {10, 10, 50, 40}), colours::White), 40 * 30);
  // Filling the same rectangle on a copy of the original shows that nothing outside the area
  // moved.
  Raster expected = original;
  expected.canvas().fillRect({10, 10, 50, 40});
  EXPECT_TRUE(samePixels(s.ImageSurface, expected)) << "only the area changes";
}

TEST_F(EditCommandsTest, CopyAreaAndCopyAllPutBitmapsOnTheClipboard) {
  areaEdit("CopyAreaClick", {0, 0}, {20, 30});
  ASSERT_TRUE(host.clipboard);
  EXPECT_TRUE(samePixels(*host.clipboard, part(original, {0, 0, 20, 30})));
  EXPECT_TRUE(samePixels(s.ImageSurface, original));
  runHandler(s, "CopyAllClick");
  EXPECT_TRUE(samePixels(*host.clipboard, original));
}

TEST_F(EditCommandsTest, PasteAllMakesThePictureTheClipboardsBitmap) {
  host.clipboard = variedRaster(100, 50);
  runHandler(s, "PasteAllClick");
  EXPECT_TRUE(samePixels(s.ImageSurface, *host.clipboard));
  EXPECT_EQ(s.state.ImageWidth, 640);
  EXPECT_EQ(s.state.ImageHeight, 480);
}

TEST_F(EditCommandsTest, PasteIntoAreaStretchesTheClipboardsBitmapIntoIt) {
  // A 2 by 2 bitmap stretched over the 40 by 20 area gives 800 pixels of that colour.
  Raster red(2, 2);
  red.fill(0x0000FF);
  host.clipboard = red;
  areaEdit("PasteIntoAreaClick", {20, 20}, {60, 40});
  EXPECT_EQ(countColour(s.ImageSurface, 0x0000FF), 40 * 20);
  EXPECT_EQ(s.ImageSurface.at(20, 20), 0x0000FFu);
  EXPECT_EQ(s.ImageSurface.at(59, 39), 0x0000FFu);
  // (59, 39) is inside the area and (60, 40) is not, because the dragged end point is exclusive.
  EXPECT_EQ(s.ImageSurface.at(60, 40), original.at(60, 40));
}

TEST_F(EditCommandsTest, PastingWithoutABitmapOrWithAHugeOneChangesNothing) {
  // With no bitmap on the clipboard, both pastes change nothing and post no message.
  runHandler(s, "PasteAllClick");
  areaEdit("PasteIntoAreaClick", {20, 20}, {60, 40});
  EXPECT_TRUE(samePixels(s.ImageSurface, original));
  EXPECT_TRUE(host.messages.empty());

  // The host reports a huge size and fails the test if the bitmap itself is fetched, so the size
  // has to be checked before the fetch.
  struct HugeClipboard : testing::TestHost {
    std::optional<Size> clipboardBitmapSize() override { return Size{40000, 30000}; }
    bool clipboardBitmap(Raster&) override {
      ADD_FAILURE() << "a bitmap too large is taken";
      return false;
    }
  } huge;
  Session big{huge, testing::registryOf<registerMainWindow>()};
  big.ImageSurface.assign(original);
  runHandler(big, "PasteAllClick");
  EXPECT_TRUE(samePixels(big.ImageSurface, original));
  ASSERT_EQ(huge.messages.size(), 1u);
  EXPECT_EQ(huge.messages[0].text, "The clipboard's bitmap is too large to paste: 40000 x 30000");
}

TEST_F(EditCommandsTest, PasteCommandsFollowTheClipboardWhenTheWindowIsActivated) {
  const char* items[] = {"EditPasteAll", "EditPasteIntoArea", "PasteBtn", "PasteAreaBtn"};
  // Each activation reads the clipboard again; the four paste items are enabled only while it
  // holds a bitmap.
  runHandler(s, "MainFormActivate");
  for (const char* item : items) EXPECT_FALSE(s.controls.enabled(item)) << item;
  host.clipboard = Raster(3, 3);
  runHandler(s, "MainFormActivate");
  for (const char* item : items) EXPECT_TRUE(s.controls.enabled(item)) << item;
  // Putting text on the clipboard replaces the bitmap, so the next activation disables the items
  // again.
  host.copyTextToClipboard("text");
  runHandler(s, "MainFormActivate");
  EXPECT_FALSE(s.controls.enabled("EditPasteAll"));
  runHandler(s, "CopyAllClick");  // our own copy enables them at once
  EXPECT_TRUE(s.controls.enabled("PasteBtn"));
}

TEST_F(EditCommandsTest, ClearAllDoesNothing) {
  // The handler exists and reports success, but leaves the picture and messages untouched.
  EXPECT_TRUE(runHandler(s, "ClearAllClick"));
  EXPECT_TRUE(samePixels(s.ImageSurface, original));
  EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace vorlane
