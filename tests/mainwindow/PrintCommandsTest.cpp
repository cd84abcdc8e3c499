// File > Print: where the picture goes on the page, the question for a picture too big, and
// Print Big and Print Setup.
#include "mainwindow/PrintCommands.h"

#include <gtest/gtest.h>

#include "core/Dispatch.h"
#include "core/MainMenuNames.h"
#include "core/Session.h"
#include "mainwindow/MainWindowCommands.h"
#include "support/TestHost.h"
#include "support/TestRegistry.h"

namespace vorlane {
namespace {

// The question asked before a too-big picture is printed; the test compares it whole.
constexpr const char* kTooBig =
    "Could not Print Image... too big\r\nTry again somewhere else? ... not!\r\nWill reduce image "
    "size while printing ?  OK?";

// Dest is left, top, right, bottom, centred on the page. Doubled, 640 x 480 becomes 1280 x 960 at
// (4800 - 1280) / 2 = 1760 and (6000 - 960) / 2 = 2520; at 1:1 it starts at 2080, 2760.
TEST(PrintPlacement, ThreeCasesByThePictureAndThePage) {
  using Kind = PrintPlacement::Kind;
  struct Case {
    Size picture, page;
    bool big;
    Kind kind;
    Rect dest;
  };
  for (const Case& c : {
           Case{{640, 480}, {4800, 6000}, true, Kind::Doubled, {1760, 2520, 3040, 3480}},
           Case{{640, 480}, {4800, 6000}, false, Kind::Actual, {2080, 2760, 2720, 3240}},
           // Twice the size would not fit: 1:1 even with Print Big.
           Case{{640, 480}, {1000, 2000}, true, Kind::Actual, {180, 760, 820, 1240}},
           Case{{640, 480}, {640, 2000}, false, Kind::TooBig, {160, 880, 480, 1120}},
           Case{{641, 481}, {500, 400}, true, Kind::TooBig, {90, 80, 410, 320}},
       }) {
    // A picture as wide as the page is already too big: 640 on a 640 page prints at half size, 320
    // x 240 at 160, 880. Half sizes round down, so 641 x 481 gives 320 x 240 at (500 - 320) / 2 =
    // 90 and (400 - 240) / 2 = 80.
    const PrintPlacement p = placeOnPage(c.picture, c.page, c.big);
    EXPECT_EQ(p.kind, c.kind) << c.page.width;
    EXPECT_EQ(p.dest, c.dest) << c.page.width;
  }
}

class PrintCommandsTest : public ::testing::Test {
 protected:
  // Every test prints a 640 x 480 picture, and the registry holds only the main window's commands.
  PrintCommandsTest() { s.ImageSurface.assign(Raster(640, 480)); }
  testing::TestHost host;
  Session s{host, testing::registryOf<registerMainWindow>()};
};

TEST_F(PrintCommandsTest, PrintBigTogglesItsCheckAndDoublesThePicture) {
  host.printerPage = Size{4800, 6000};
  runHandler(s, "PrintBigClick");
  EXPECT_TRUE(s.controls.checked(menu::PrintBig));
  runHandler(s, "FilePrintClick");
  ASSERT_EQ(host.printed.size(), 1u);
  EXPECT_EQ(host.printed[0].dest, (Rect{1760, 2520, 3040, 3480}));
  // The printer gets the surface's own pixels; the doubling is only in dest.
  EXPECT_TRUE(samePixels(host.printed[0].picture, s.ImageSurface));
  EXPECT_EQ(host.printDocumentsEnded, 1);
  runHandler(s, "PrintBigClick");
  EXPECT_FALSE(s.controls.checked(menu::PrintBig));
}

TEST_F(PrintCommandsTest, APictureTooBigIsPrintedAtHalfSizeOnlyWhenTheUserAgrees) {
  host.printerPage = Size{600, 400};
  // Ok answers the first print and Cancel the second.
  host.questionAnswers = {Answer::Ok, Answer::Cancel};
  runHandler(s, "FilePrintClick");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, kTooBig);
  EXPECT_EQ(host.messages[0].caption, "Print Error");
  ASSERT_EQ(host.printed.size(), 1u);
  // Half size, 320 x 240, centred on 600 x 400: (600 - 320) / 2 = 140 and (400 - 240) / 2 = 80.
  EXPECT_EQ(host.printed[0].dest, (Rect{140, 80, 460, 320}));
  runHandler(s, "FilePrintClick");
  EXPECT_EQ(host.printed.size(), 1u);
  EXPECT_EQ(host.printDocumentsEnded, 2) << "the document ends after Cancel too";
}

TEST_F(PrintCommandsTest, CancelledPrintDialogPrintsNothingAndSetupShowsItsDialog) {
  // No page is set on the host, so the print dialog counts as cancelled and no document is ended.
  runHandler(s, "FilePrintClick");
  EXPECT_TRUE(host.printed.empty());
  EXPECT_EQ(host.printDocumentsEnded, 0);
  runHandler(s, "FilePrintSetupClick");
  EXPECT_EQ(host.printSetups, 1);
}

TEST_F(PrintCommandsTest, APrinterThatCannotStartOrFinishIsReported) {
  // A host whose printer fails to start on the first print and, once it starts, fails to finish;
  // each failure's text reaches the user once.
  struct FailingPrinter : testing::TestHost {
    bool starts = false;
    PrintDocument beginPrintDocument() override {
      if (!starts) return {false, {}, "The printer could not be started"};
      return {true, {4800, 6000}, {}};
    }
    WriteResult endPrintDocument() override { return {false, "out of paper"}; }
  } failing;
  Session f{failing, testing::registryOf<registerMainWindow>()};
  runHandler(f, "FilePrintClick");
  failing.starts = true;
  runHandler(f, "FilePrintClick");
  ASSERT_EQ(failing.messages.size(), 2u);
  EXPECT_EQ(failing.messages[0].text, "The printer could not be started");
  EXPECT_EQ(failing.messages[1].text, "out of paper");
}

}  // namespace
}  // namespace vorlane
