// The 3D window driven through its widgets: its six pages, a model loaded through the open
// dialog and drawn in each view, and the message of a wireframe wider than the picture.
#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "UiTestRegistry.h"
#include "UiTestSupport.h"
#include "core/Raster.h"
#include "core/Session.h"
#include "elevation/ElevationModel.h"
#include "elevation/ModelFile.h"
#include "support/TestHost.h"
#include "ui/ProgramWindows.h"
#include "ui/VorlaneApplication.h"
#include "ui/main/TMainForm.h"
#include "ui/widgets/MultiLineTabs.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/xyz3d/TXYZ3DForm.h"

using namespace vorlane;
using namespace vorlane::ui;
using namespace vorlane::uitest;

namespace {

// A model of 48 columns and 36 rows: a slope from -5 to 90 with a ridge, type 0.
void writeModel(const std::filesystem::path& grid) {
  // The grid is raw 4-byte integers with no header, written column by column with each column's 36
  // rows in turn; the model file written below supplies the size and the other settings.
  std::ofstream bin(grid, std::ios::binary);
  for (int c = 0; c < 48; ++c)
    for (int r = 0; r < 36; ++r) {
      // Each cell is c + r - 5, plus 10 in column 20, which forms the ridge: cell (0, 0) is -5,
      // and cell (20, 0) is 20 + 0 - 5 + 10 = 25.
      const std::int32_t h = c + r - 5 + (c == 20 ? 10 : 0);
      // The int32's bytes are written in memory order, so the file's byte order follows the
      // machine that runs the test.
      bin.write(reinterpret_cast<const char*>(&h), 4);  // little-endian on this machine
    }
  // "Hill.BIN" names the grid, "48" and "36" match the loop bounds, and "90" and "-5" are the
  // values the loaded page later shows and divides.
  const ModelFileLines lines = {"0",   "Hill.BIN", "90",  "-5",  "0",  "0",  "48", "36", "0", "0",
                                "640", "480",      "1.8", "1.2", "90", "22", "10", "20", "0"};
  // replace_extension works on a copy, so the model file becomes Hill.vlm next to Hill.BIN; the
  // load test later expects that name in EFileNameEdit.
  writeModelFile(std::filesystem::path(grid).replace_extension(".vlm"), lines);
}

}  // namespace

// init and cleanup give every test its own application, so no window or session state carries over
// from one test to the next.
class Xyz3DWindowTest : public QObject {
  Q_OBJECT
  std::unique_ptr<VorlaneApplication> program;

  Session& session() { return program->session(); }
  TXYZ3DForm* window() { return program->windows().xyz3d; }
  // The buttons are found by object name, so a renamed widget breaks these tests rather than the
  // program.
  void click(const char* button) {
    QTest::mouseClick(window()->findChild<QPushButton*>(button), Qt::LeftButton);
  }
  QString text(const char* edit) { return window()->findChild<QLineEdit*>(edit)->text(); }

 private slots:
  void init() {
    // The main window is shown first and the 3D window second, so the 3D form's widgets are
    // visible before any click is sent.
    program = std::make_unique<VorlaneApplication>("vorlane");
    program->windows().main->show();
    window()->show();
  }
  // Resetting the pointer destroys the application together with its windows before the next
  // test's init builds new ones.
  void cleanup() { program.reset(); }

  void sixPagesTheFirstShown() {
    const QStringList captions{"D Elevation M", "Perspective", "Textures",
                               "Lighting",      "Tiling",      "DEM Import"};
    MultiLineTabs* tabs = window()->tabs();
    QCOMPARE(tabs->count(), captions.size());
    for (int i = 0; i < tabs->count(); ++i) QCOMPARE(tabs->caption(i), captions[i]);
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(text("EFileNameEdit"), QString("Fractal.vlm"));
    QCOMPARE(text("ECIEdit"), QString("Edit6"));
    QCOMPARE(window()->findChild<RadioGroup*>("XYZDEMRG")->index(), 0);
    QVERIFY(window()->findChild<QPushButton*>("ELoad")->isEnabled());
    QCOMPARE(window()->findChild<QPushButton*>("ESave")->toolTip(), QString("Save}Save a  File"));
    QCOMPARE(window()->findChild<QLineEdit*>("LightXEdit")->text(), QString("90.0"));
  }

  // Loaded through the dialog, the model fills the page and each view draws something of
  // its own.
  void loadedModelDrawsItsThreeViews() {
    testing::TempFolder folder;
    // A picture 64 wide is wider than the 48-column model, so no too-wide message comes up; the
    // wireframe test below uses 32 to get that message.
    usePictureSize(session(), 64, 48);
    writeModel(folder.path() / "Hill.BIN");
    {
      // The dialog is given the .BIN grid, and the program finds Hill.vlm beside it; the last test
      // shows what happens when that file is missing.
      ModalAnswerer answers(chooseFile(folder.path() / "Hill.BIN"));
      click("ELoad");
    }
    QCOMPARE(elevationModel(session()).ElevationWidth, 48);
    QCOMPARE(text("EMaxEdit"), QString("90"));
    QCOMPARE(text("ECIEdit"), QString("13"));  // (90 - -5) div 7
    QVERIFY(text("EFileNameEdit").endsWith("Hill.vlm"));
    std::vector<Raster> views;
    // Each pass selects one view through its radio indicator and runs it, and the vector keeps a
    // copy of the picture from each run.
    for (int view = 0; view < 3; ++view) {
      clickRadioItem(window(), "XYZDEMRG", view);
      click("EleRun");
      views.push_back(session().ImageSurface);
    }
    // All three pairs are compared, so the test fails if any two views draw the same picture.
    QVERIFY(!samePixels(views[0], views[1]));
    QVERIFY(!samePixels(views[1], views[2]));
    QVERIFY(!samePixels(views[0], views[2]));
  }

  void wireframeWiderThanThePictureSaysSo() {
    // A picture 32 wide is narrower than the model's 48 columns, which brings up the message.
    usePictureSize(session(), 32, 48);
    // The model is set up directly in the session instead of through the dialog, with no file
    // behind it.
    ElevationModel& m = elevationModel(session());
    m.resizeGrid(48, 36);
    m.ElevationWidth = 48;
    m.ElevationHeight = 36;
    m.ElevationModelType = 0;
    clickRadioItem(window(), "XYZDEMRG", 2);
    // pressOk closes the message box so the run can go on, and seen records the box's text.
    ModalAnswerer answers(pressOk);
    click("EleRun");
    QCOMPARE(answers.seen, QStringList{"State of Confusion\nFile size larger than Screen\n"
                                       "Display Top Left portion"});
  }

  void gridWithoutMetadataIsRefused() {
    testing::TempFolder folder;
    std::ofstream(folder.path() / "Lone.BIN") << "abcd";
    // The branch depends on seen already holding the current dialog when the answer runs: the file
    // dialog brings the size to 1 and is given the lone grid, and the message box brings it to 2
    // and gets OK.
    ModalAnswerer answers([&](QWidget* dialog) {
      if (answers.seen.size() == 1)
        chooseFile(folder.path() / "Lone.BIN")(dialog);
      else
        pressOk(dialog);
    });
    click("ELoad");
    // Exactly two dialogs come up: the file dialog and a single refusal, with nothing after them.
    QCOMPARE(answers.seen.size(), 2);
    QCOMPARE(answers.seen[1], QString("Mountain MetaData file not found"));
  }
};

// Adds the class to the UI test registry, which runs its private slots as tests.
VORLANE_UI_TEST(Xyz3DWindowTest);

#include "Xyz3DWindowTest.moc"
