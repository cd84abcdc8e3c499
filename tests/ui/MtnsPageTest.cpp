// The Math Graphics window's Mtns page driven through its widgets: a mountain drawn and
// saved, a save before any mountain, and "Set up Canvas".
#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "UiTestRegistry.h"
#include "UiTestSupport.h"
#include "core/Raster.h"
#include "core/Session.h"
#include "elevation/ElevationModel.h"
#include "support/TestHost.h"
#include "ui/ProgramWindows.h"
#include "ui/VorlaneApplication.h"
#include "ui/main/TMainForm.h"
#include "ui/math/TMathForm.h"

using namespace vorlane;
using namespace vorlane::ui;
using namespace vorlane::uitest;

class MtnsPageTest : public QObject {
  Q_OBJECT
  std::unique_ptr<VorlaneApplication> program;

  Session& session() { return program->session(); }
  TMathForm* window() { return program->windows().math; }
  // Presses a named button with the left mouse button, so its handler runs through the widget as
  // it would for a user.
  void click(const char* button) {
    QTest::mouseClick(window()->findChild<QPushButton*>(button), Qt::LeftButton);
  }
  QLineEdit* edit(const char* name) { return window()->findChild<QLineEdit*>(name); }

 private slots:
  void init() {
    program = std::make_unique<VorlaneApplication>("vorlane");
    program->windows().main->show();
    window()->show();
    QTest::mouseClick(window()->findChild<QAbstractButton*>("MtnsTab"), Qt::LeftButton);
  }
  void cleanup() { program.reset(); }

  void saveBeforeAnyMountainAsksForOne() {
    ModalAnswerer answers(pressOk);
    click("MtnsSave");
    QCOMPARE(answers.seen, QStringList{"First make something to save"});
  }

  void displayDrawsAndSaveWritesTheModel() {
    testing::TempFolder folder;
    // Copy taken before drawing, so the comparison below shows that Display changed the picture.
    const Raster before = session().ImageSurface;
    clickRadioItem(window(), "MtnsRG", 1);
    click("MtnsDisplay");
    // Item 1 of MtnsRG selects elevation model type 1.
    QCOMPARE(elevationModel(session()).ElevationModelType, 1);
    QVERIFY(!samePixels(session().ImageSurface, before));
    {
      // Scoped so this answer covers only dialogs raised by the save click; the file chooser is
      // answered with Slow.vlm in the temporary folder.
      ModalAnswerer answers(chooseFile(folder.path() / "Slow.vlm"));
      click("MtnsSave");
    }
    // The data goes beside the chosen file under the same stem with a .BIN extension and is
    // expected to hold exactly 640 * 120 * 4 bytes.
    QCOMPARE(std::filesystem::file_size(folder.path() / "Slow.BIN"), 640u * 120 * 4);
    QVERIFY(std::filesystem::exists(folder.path() / "Slow.vlm"));
    // The edit shows only the file name, without its folder.
    QCOMPARE(edit("MtnsFileEdit")->text(), QString("Slow.vlm"));
  }

  void setUpCanvasShowsItsValues() {
    typeInto(edit("MtnsREdit"), "2.5");
    // The button sets the canvas values, overwriting the 2.5 typed just before.
    click("MtnsClear");
    QCOMPARE(edit("MtnsREdit")->text(), QString("3.0"));
    QCOMPARE(edit("MtnsDEdit")->text(), QString("0.3"));
    QCOMPARE(edit("MtnsZxEdit")->text(), QString("640"));
  }
};

VORLANE_UI_TEST(MtnsPageTest);

#include "MtnsPageTest.moc"
