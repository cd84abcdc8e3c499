// File > Resize: the dialog, the picture scaled to the new width at 4 : 3, and the size menu.
#include "mainwindow/ResizeCommand.h"

#include <gtest/gtest.h>

#include "core/Dispatch.h"
#include "core/Session.h"
#include "core/Zoom.h"
#include "mainwindow/MainWindowCommands.h"
#include "support/TestHost.h"
#include "support/TestRegistry.h"

namespace vorlane {
namespace {

// Four quarters of four colours: any part of the old picture missing from the scaled one
// shows in a quarter's colour at the wrong place.
Raster quarters(int w, int h) {
  // Sorts each pixel into a quarter by whether x and y lie before w / 2 and h / 2, which round
  // down.
  Raster r(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      r.put(x, y, x < w / 2 ? (y < h / 2 ? 0x0000FF : 0x00FF00) : (y < h / 2 ? 0xFF0000 : 0));
  return r;
}

class ResizeCommandTest : public ::testing::Test {
 protected:
  ResizeCommandTest() { s.ImageSurface.assign(quarters(640, 480)); }

  void resize(const char* width, const char* height) {
    runHandler(s, "FileResizeClick");
    // FileResizeClick fills the edits, so the test's text is set after it and replaces theirs.
    s.controls.setText(kResizeWidthEdit, width);
    s.controls.setText(kResizeHeightEdit, height);
    runHandler(s, "ResizeOKClick");
  }
  // The colour near each corner of the picture.
  std::vector<Colour> cornerColours() const {
    const Raster& p = s.ImageSurface;
    const int w = p.width(), h = p.height();
    // Samples two pixels in from the edges: top-left, bottom-left, top-right, bottom-right.
    return {p.at(2, 2), p.at(2, h - 3), p.at(w - 3, 2), p.at(w - 3, h - 3)};
  }

  testing::TestHost host;
  Session s{host, testing::registryOf<registerMainWindow>()};
};

TEST_F(ResizeCommandTest, TheDialogShowsThePictureSizeAndCancelChangesNothing) {
  // The dialog shows the size setting, 1024 x 768, and not the 640 x 480 surface.
  s.state.ImageWidth = 1024;
  s.state.ImageHeight = 768;
  runHandler(s, "FileResizeClick");
  EXPECT_EQ(s.controls.text(kResizeWidthEdit), "1024");
  EXPECT_EQ(s.controls.text(kResizeHeightEdit), "768");
  EXPECT_EQ(host.windowsShown, std::vector<std::string>{"TResizeForm"});
  runHandler(s, "ResizeCancelClick");
  EXPECT_EQ(host.windowsHidden, std::vector<std::string>{"TResizeForm"});
  EXPECT_EQ(s.ImageSurface.width(), 640);
}

TEST_F(ResizeCommandTest, Width800Gives800By600WhateverTheHeightEdit) {
  // The height edit is ignored: 800 * 3 / 4 = 600.
  resize("800", "123");
  EXPECT_EQ(s.ImageSurface.width(), 800);
  EXPECT_EQ(s.ImageSurface.height(), 600);
  EXPECT_EQ(s.state.ImageWidth, 800);
  EXPECT_EQ(s.state.ImageHeight, 600);
  // The backup holds the scaled picture as well.
  EXPECT_TRUE(samePixels(s.BackupBitmap, s.ImageSurface));
  EXPECT_EQ(cornerColours(), (std::vector<Colour>{0x0000FF, 0x00FF00, 0xFF0000, 0}));
  EXPECT_TRUE(s.controls.checked("Size800x600"));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(ResizeCommandTest, ShrinkingAveragesThePixels) {
  Raster stripes(640, 480);
  // Even columns are black; halving the width averages each of them with its neighbour, giving a
  // red of about 128 that equals the blue.
  for (int x = 0; x < 640; x += 2)
    for (int y = 0; y < 480; ++y) stripes.put(x, y, colours::Black);
  s.ImageSurface.assign(stripes);
  resize("320", "0");
  const Colour grey = s.ImageSurface.at(100, 100);
  EXPECT_NEAR(redOf(grey), 128, 1);
  EXPECT_EQ(redOf(grey), blueOf(grey));
}

TEST_F(ResizeCommandTest, Width1000Gives1000By750AndSaysTheSizeIsNotStandard) {
  // 1000 * 3 / 4 = 750; the 480 in the height edit is ignored.
  resize("1000", "480");
  EXPECT_EQ(s.ImageSurface.width(), 1000);
  EXPECT_EQ(s.ImageSurface.height(), 750);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Image Size not Standard");
  EXPECT_EQ(cornerColours(), (std::vector<Colour>{0x0000FF, 0x00FF00, 0xFF0000, 0}));
}

TEST_F(ResizeCommandTest, TheWholePictureIsScaledFromAZoomedView) {
  // Zoomed out and fitted, the view no longer shows the picture at 1:1; the resize still scales
  // the whole picture and ends the zoom.
  ZoomOutOne(s);
  FitToWindow(s);
  resize("800", "600");
  EXPECT_EQ(s.state.ZoomActive, 0);
  EXPECT_EQ(cornerColours(), (std::vector<Colour>{0x0000FF, 0x00FF00, 0xFF0000, 0}));
}

TEST_F(ResizeCommandTest, AWidthThatIsNoSensibleNumberChangesNothing) {
  // Empty text, letters, zero, a negative, one over 8192 and a number beyond 32 bits each get the
  // same message and leave the picture alone.
  for (const char* width : {"", "abc", "0", "-640", "8193", "99999999999"}) {
    host.messages.clear();
    resize(width, "480");
    EXPECT_EQ(s.ImageSurface.width(), 640) << width;
    ASSERT_EQ(host.messages.size(), 1u) << width;
    EXPECT_EQ(host.messages[0].text, "The width must be a whole number from 1 to 8192");
  }
}

}  // namespace
}  // namespace vorlane
