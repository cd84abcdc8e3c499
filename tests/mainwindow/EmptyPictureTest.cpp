// A crop without width or height leaves an empty picture (0 x 0); every later command
// handles it, and the next generator run draws a whole picture again.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "core/Dispatch.h"
#include "core/Session.h"
#include "mainwindow/PictureMouse.h"
#include "program/ProgramRegistry.h"
#include "support/TestHost.h"

namespace vorlane {
namespace {

class EmptyPictureTest : public ::testing::Test {
 protected:
  // The empty last part gives the program folder a trailing separator. The drag in crop mode has
  // the same x at both ends, so it has no width, and every test starts from the 0 x 0 picture.
  EmptyPictureTest() {
    s.state.ProgramFolder = folder.path() / "";
    run("CropEdgeClick");
    drag({50, 10}, {50, 200});  // no width
  }

  // Asserts that the handler ran and returned true, and prints the handler's name on failure.
  void run(const char* handler) { ASSERT_TRUE(runHandler(s, handler)) << handler; }
  // One stroke: press at from, move to to and release there, so to is the far corner of the area.
  void drag(Point from, Point to) {
    runGuarded(s, [&] {
      ImageMouseDown(s, from.x, from.y);
      ImageMouseMove(s, to.x, to.y);
      ImageMouseUp(s, to.x, to.y);
    });
  }
  // Both sides must be zero; a picture with only one zero side does not count as empty here.
  bool empty() const { return s.ImageSurface.width() == 0 && s.ImageSurface.height() == 0; }

  testing::TempFolder folder;
  testing::TestHost host;
  Session s{host, programRegistry()};
};

TEST_F(EmptyPictureTest, ACropOfNoWidthOrHeightLeavesAnEmptyPicture) {
  EXPECT_TRUE(empty());
  // A fresh 100 x 100 picture and a horizontal drag with equal y: no height gives the same empty
  // result.
  s.ImageSurface.assign(Raster(100, 100));
  run("CropEdgeClick");
  drag({10, 60}, {90, 60});
  EXPECT_TRUE(empty());
}

TEST_F(EmptyPictureTest, SavingItSaysThePictureIsEmptyAndWritesNothing) {
  run("FileSaveClick");
  host.dialogAnswers.push_back({folder.path() / "as.bmp"});
  run("FileSaveAsClick");
  // The plain save and the Save As each report once, and neither file appears.
  ASSERT_EQ(host.messages.size(), 2u);
  // Each message names the file that was not written.
  EXPECT_EQ(host.messages[0].text, s.state.ImageFileName + ": the picture is empty");
  EXPECT_NE(host.messages[1].text.find("as.bmp"), std::string::npos);
  EXPECT_NE(host.messages[1].text.find("the picture is empty"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(s.state.ImageFileName));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "as.bmp"));
}

TEST_F(EmptyPictureTest, DrawingEditingPrintingAndZoomingItChangeNothingAndReportNothing) {
  run("DrawClick");
  drag({0, 0}, {30, 30});
  run("DrawClick");
  run("CopyAllClick");
  // Copying everything from nothing leaves the clipboard unset.
  EXPECT_FALSE(host.clipboard);
  for (const char* area :
       {"CutOutInnerClick", "CopyAreaClick", "PasteIntoAreaClick", "CropEdgeClick"}) {
    run(area);
    drag({0, 0}, {30, 30});
  }
  // A page is set so printing gets past the printer dialog; nothing is drawn, yet the document is
  // still ended once.
  host.printerPage = Size{4800, 6000};
  run("FilePrintClick");
  EXPECT_TRUE(host.printed.empty());
  EXPECT_EQ(host.printDocumentsEnded, 1);
  EXPECT_TRUE(empty());
  run("FitToWindowClick");
  run("UnZoom11Click");
  run("ZoomInMouseClick");
  drag({0, 0}, {30, 30});
  run("UnZoom11Click");
  // None of the commands above told the user anything.
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(EmptyPictureTest, ResizingItGivesAPictureOfTheNewSize) {
  // Only the width is given; the height follows at 4 : 3, so 800 gives 600.
  s.controls.setText("ResizeWidthEdit", "800");
  run("ResizeOKClick");
  EXPECT_EQ(s.ImageSurface.width(), 800);
  EXPECT_EQ(s.ImageSurface.height(), 600);
}

TEST_F(EmptyPictureTest, TheNextGeneratorRunDrawsAWholePicture) {
  s.controls.setIndex("FMSetRG", 0);
  run("MandelbrotSetsClick");
  // The run draws at the size setting and not at the empty picture's 0 x 0.
  EXPECT_EQ(s.ImageSurface.width(), 640);
  EXPECT_EQ(s.ImageSurface.height(), 480);

  // A second session in the same program folder runs the same generator from a normal start, and
  // its picture must match byte for byte.
  testing::TestHost freshHost;
  Session fresh{freshHost, programRegistry()};
  fresh.state.ProgramFolder = s.state.ProgramFolder;
  fresh.controls.setIndex("FMSetRG", 0);
  ASSERT_TRUE(runHandler(fresh, "MandelbrotSetsClick"));
  const Raster& a = s.ImageSurface;
  const Raster& b = fresh.ImageSurface;
  ASSERT_EQ(b.width(), a.width());
  ASSERT_EQ(b.height(), a.height());
  // Compares width * 3 bytes in each row, three bytes per pixel.
  for (int y = 0; y < a.height(); ++y)
    ASSERT_EQ(0, std::memcmp(a.row(y), b.row(y), static_cast<std::size_t>(a.width()) * 3))
        << "row " << y << " differs from a run in a fresh session";
}

}  // namespace
}  // namespace vorlane
