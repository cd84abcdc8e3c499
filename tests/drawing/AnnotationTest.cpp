// Annotate mode: the dialog, the text placed where the picture is clicked, and the font kept
// in a vista font file with its block in the vista list.
#include "drawing/Annotation.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/CanvasTestSupport.h"
#include "core/Dispatch.h"
#include "core/MainMenuNames.h"
#include "core/Registry.h"
#include "core/Session.h"
#include "drawing/DrawingCommands.h"
#include "drawing/VistaFontFile.h"
#include "mainwindow/MainWindowCommands.h"
#include "mainwindow/PictureMouse.h"
#include "support/TestHost.h"
#include "support/TestRegistry.h"

namespace vorlane {
namespace {

namespace fs = std::filesystem;
using canvastest::countPixels;

// Adds a memo named kVistaList to the "DIY" page of "TMathForm", so the session has a list for the
// annotation's block to be written into and lines(kVistaList) can read it back.
void addVistaList(Registry& r) {
  ControlDef memo;
  memo.name = kVistaList;
  memo.kind = ControlKind::Memo;
  r.addControls("TMathForm", "DIY", {memo});
}

// Each test gets a fresh temporary folder as ProgramFolder, an annotation font of size 20 and
// "Hello" in the annotation edit, so every click has text to place.
class AnnotationTest : public ::testing::Test {
 protected:
  AnnotationTest() {
    s.state.ProgramFolder = folder.path() / "";
    s.state.AnnotationFont.size = 20;
    s.controls.setText(kAnnotationEdit, "Hello");
  }

  // A whole click, press then release at one point, passed to the picture's mouse handlers as the
  // program gets them.
  void click(int x, int y) {
    ImageMouseDown(s, x, y);
    ImageMouseUp(s, x, y);
  }
  // Pixels that are no longer white, left of x or above y.
  int inkOutside(int x, int y) const {
    // For example, inkOutside(100, 80) == 0 means every drawn pixel has x >= 100 and y >= 80.
    return countPixels(s.ImageSurface, [&](int px, int py, Colour c) {
      return c != colours::White && (px < x || py < y);
    });
  }
  // Counts every pixel that is not white; the tests compare it before and after a click to tell
  // whether anything was drawn.
  int ink() const {
    return countPixels(s.ImageSurface, [](int, int, Colour c) { return c != colours::White; });
  }

  // Members are built in this order, so folder and host exist before the Session that is given
  // host, and they outlive it.
  testing::TempFolder folder;
  testing::TestHost host;
  Session s{host, testing::registryOf<registerMainWindow, registerDrawing, addVistaList>()};
};

// Annotate toggles: the first run checks the menu item, puts AnnotationFont on the picture's
// canvas and shows TAnnotationForm, and the second run unchecks the item and hides the form.
TEST_F(AnnotationTest, AnnotateShowsTheDialogAndSetsTheAnnotationFontOnThePicture) {
  runHandler(s, "AnnotateClick");
  EXPECT_TRUE(s.controls.checked(menu::Annotate));
  EXPECT_EQ(s.ImageSurface.canvas().font, s.state.AnnotationFont);
  EXPECT_EQ(host.windowsShown, std::vector<std::string>{"TAnnotationForm"});
  runHandler(s, "AnnotateClick");
  EXPECT_FALSE(s.controls.checked(menu::Annotate));
  EXPECT_EQ(host.windowsHidden, std::vector<std::string>{"TAnnotationForm"});
}

TEST_F(AnnotationTest, AClickPlacesTheTextThereAndKeepsTheFontWithItsBlock) {
  runHandler(s, "AnnotateClick");
  const fs::path kept = folder.path() / "kept.vft";
  host.dialogAnswers.push_back({kept});
  click(100, 80);

  // More than 20 inked pixels shows that the text itself was drawn, not a stray dot.
  EXPECT_GT(ink(), 20);
  EXPECT_EQ(inkOutside(100, 80), 0) << "the text's top-left corner is the click";
  EXPECT_FALSE(s.controls.checked(menu::Annotate));
  EXPECT_EQ(s.state.AnnotationText, "Hello");
  EXPECT_EQ(s.state.PolygonPoints[0], (Point{100, 80}));
  EXPECT_EQ(host.windowsHidden.back(), "TAnnotationForm");

  ASSERT_EQ(host.dialogsShown.size(), 1u);
  const FileDialogRequest& d = host.dialogsShown[0];
  EXPECT_EQ(d.kind, FileDialogRequest::Kind::Save);
  EXPECT_EQ(d.filter, "Vista Font(*.vft)|*.vft");
  EXPECT_EQ(d.fileName, s.state.AnnotationFont.name + ".vft");
  const VistaFontRead read = readVistaFontFile(kept);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.font, s.ImageSurface.canvas().font);
  // The block has five lines: a label, the font file's path, the text, and the click's X and Y.
  EXPECT_EQ(s.controls.lines(kVistaList),
            (std::vector<std::string>{"Annotation", kept.string(), "Hello", "X: 100", "Y: 80"}));

  const int before = ink();
  click(300, 300);
  // The first placement ended Annotate, so a second click draws nothing.
  EXPECT_EQ(ink(), before) << "Annotate has ended";
}

TEST_F(AnnotationTest, AFontNotKeptOrNotWrittenLeavesTheTextAndAddsNoBlock) {
  runHandler(s, "AnnotateClick");
  // No dialog answer is queued, so the save dialog counts as cancelled: the text stays and no
  // message is shown.
  click(10, 10);  // the save dialog cancelled
  EXPECT_GT(ink(), 0);
  EXPECT_TRUE(host.messages.empty());
  runHandler(s, "AnnotateClick");
  // A path inside folders that do not exist, so writing the font fails; the single message names
  // the file, and the list gets no block.
  host.dialogAnswers.push_back({folder.path() / "no" / "such" / "folder.vft"});
  click(10, 200);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].caption, kProgramCaption);
  EXPECT_NE(host.messages[0].text.find("folder.vft"), std::string::npos);
  EXPECT_TRUE(s.controls.lines(kVistaList).empty());
}

TEST_F(AnnotationTest, TheVistaComposersPendingAnnotationIsPlacedWithoutAnnotateMode) {
  // A pending annotation lets a click place text without Annotate mode; placing it resets the flag
  // to 0.
  s.state.AnnotationPending = 1;
  click(50, 60);
  EXPECT_GT(ink(), 0);
  EXPECT_EQ(s.state.AnnotationPending, 0);
}

TEST_F(AnnotationTest, CancelEndsBothWaysOfAnnotating) {
  runHandler(s, "AnnotateClick");
  s.state.AnnotationPending = 1;
  runHandler(s, "AnnotationCancelClick");
  EXPECT_EQ(s.state.AnnotationPending, 0);
  EXPECT_FALSE(s.controls.checked(menu::Annotate));
  click(50, 60);
  // The picture starts white, so an ink count of 0 shows that neither way of annotating was still
  // active.
  EXPECT_EQ(ink(), 0);
}

TEST_F(AnnotationTest, SelectFontTakesTheDialogsFontUnlessCancelled) {
  Font chosen;
  chosen.name = "DejaVu Serif";
  chosen.size = 31;
  // The first font dialog returns chosen and the second is cancelled, which keeps the font already
  // chosen.
  host.fontAnswers = {chosen, std::nullopt};
  runHandler(s, "SelectFontClick");
  EXPECT_EQ(s.state.AnnotationFont, chosen);
  runHandler(s, "SelectFontClick");
  EXPECT_EQ(s.state.AnnotationFont, chosen);
}

}  // namespace
}  // namespace vorlane
