// The Math Graphics window's DI&Y page driven through its widgets: Set up Vista clears the
// picture and turns the indicator lime, Add writes the palette item's block into the list,
// Run draws the typed list, and Save and Load carry the list through a ".vlz" file.
#include <QAbstractButton>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "UiTestRegistry.h"
#include "UiTestSupport.h"
#include "core/Raster.h"
#include "core/Session.h"
#include "support/TestHost.h"
#include "ui/ProgramWindows.h"
#include "ui/VorlaneApplication.h"
#include "ui/main/TMainForm.h"
#include "ui/math/TMathForm.h"
#include "vista/VistaState.h"

using namespace vorlane;
using namespace vorlane::ui;
using namespace vorlane::uitest;

class DiyPageTest : public QObject {
  Q_OBJECT
  std::unique_ptr<VorlaneApplication> program;

  Session& session() { return program->session(); }
  TMathForm* window() { return program->windows().math; }
  // The memo that holds the typed Vista list.
  QPlainTextEdit* list() { return window()->findChild<QPlainTextEdit*>("DIYMemo"); }
  void click(const char* button) {
    QTest::mouseClick(window()->findChild<QAbstractButton*>(button), Qt::LeftButton);
  }

 private slots:
  void init() {
    program = std::make_unique<VorlaneApplication>("vorlane");
    program->windows().main->show();
    window()->show();
    QTest::mouseClick(window()->findChild<QAbstractButton*>("DIYTab"), Qt::LeftButton);
  }
  void cleanup() { program.reset(); }

  void setUpAddAndRun() {
    // A 320 x 240 picture is filled with a pattern, so the background fill done by Set up can be
    // seen at any pixel.
    usePictureSize(session(), 320, 240);
    paintPattern(session().ImageSurface);
    click("DIYSetup");
    // Set up leaves only the header line in the list.
    QCOMPARE(list()->toPlainText(), QString("Vista List"));
    QCOMPARE(session().ImageSurface.at(5, 5), session().state.BackgroundColor);
    // Palette item 2 produces a dtEllipse block, as the expected text below shows.
    clickRadioItem(window(), "DIYPallette", 2);
    typeInto(window()->findChild<QLineEdit*>("DIYXEdit"), "20");
    typeInto(window()->findChild<QLineEdit*>("DIYYEdit"), "30");
    typeInto(window()->findChild<QLineEdit*>("DIYWxEdit"), "120");
    typeInto(window()->findChild<QLineEdit*>("DIYHyEdit"), "90");
    // V1Color 0x0000FF is written into the block as V1: 255. The 65280 in V2 is 0x00FF00, which
    // this test does not set.
    session().state.V1Color = 0x0000FF;
    click("DIYAdd");
    QCOMPARE(list()->toPlainText(),
             QString("Vista List\ndtEllipse\nX : 20\nY : 30\nX2: 120\nY2: 90\nV1: 255\nV2: "
                     "65280"));
    // A second block is typed in by hand. Its V1 is 16711680, that is 0xFF0000.
    list()->appendPlainText("dtRectangle\nX : 200\nY : 100\nX2: 260\nY2: 200\nV1: 16711680\nV2: 0");
    click("DIYRun");
    // (70, 60) is the centre of the ellipse box 20..120 by 30..90, so it takes V1. (230, 150) is
    // the centre of the rectangle 200..260 by 100..200.
    QCOMPARE(session().ImageSurface.at(70, 60), Colour{0x0000FF});
    QCOMPARE(session().ImageSurface.at(230, 150), Colour{0xFF0000});
  }

  void saveAndLoadCarryTheList() {
    testing::TempFolder folder;
    click("DIYSetup");
    // Set up runs first, then the list is replaced with a known block so the file round trip has
    // fixed content to compare.
    list()->setPlainText("Vista List\ndtLine\nX : 1\nY : 2\nX2: 3\nY2: 4\nV1: 5\nV2: 6");
    const auto file = folder.path() / "scene.vlz";
    {
      // Save and Load each open one file dialog, and both are answered with the same path in the
      // temporary folder.
      ModalAnswerer answers(chooseFile(file));
      click("DIYSave");
    }
    // The list is emptied so that only Load can bring the text back.
    list()->setPlainText("");
    {
      ModalAnswerer answers(chooseFile(file));
      click("DIYLoad");
    }
    QCOMPARE(list()->toPlainText(),
             QString("Vista List\ndtLine\nX : 1\nY : 2\nX2: 3\nY2: 4\nV1: 5\nV2: 6"));
    // After Load, the vista state remembers the file's path.
    QCOMPARE(vistaState(session()).VistaFileName, file.string());
  }
};

VORLANE_UI_TEST(DiyPageTest);

#include "DiyPageTest.moc"
