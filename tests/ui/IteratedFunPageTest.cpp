// The "&Iterated Fun" page driven through its widgets: a vista chosen in its group clears the
// other groups and draws with its progress in the main window's coordinate panel, and a bad
// circle level is reported while the circles are still drawn.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "UiTestRegistry.h"
#include "UiTestSupport.h"
#include "core/Raster.h"
#include "core/Session.h"
#include "support/PictureSession.h"
#include "ui/ProgramWindows.h"
#include "ui/VorlaneApplication.h"
#include "ui/main/TMainForm.h"
#include "ui/math/TMathForm.h"

using namespace vorlane;
using namespace vorlane::ui;
using namespace vorlane::uitest;

class IteratedFunPageTest : public QObject {
  Q_OBJECT
  std::unique_ptr<VorlaneApplication> program;

  Session& session() { return program->session(); }
  TMathForm* window() { return program->windows().math; }
  void display() { QTest::mouseClick(window()->findChild<QPushButton*>("MGIFOK"), Qt::LeftButton); }
  int pixelsOf(Colour c) { return testing::countPixels(session().ImageSurface, c); }

 private slots:
  void init() {
    program = std::make_unique<VorlaneApplication>("vorlane");
    program->windows().main->show();
    window()->show();
    QTest::mouseClick(window()->findChild<QAbstractButton*>("IteratedFunTab"), Qt::LeftButton);
  }
  void cleanup() { program.reset(); }

  void aVistaClearsTheOtherGroupsAndDraws() {
    QVERIFY(radioItem(window(), "MGIFRG", 0)->isChecked());
    clickRadioItem(window(), "MGVRG", 4);  // Earth Viewed from Moon
    QVERIFY(!radioItem(window(), "MGIFRG", 0)->isChecked());
    display();
    QCOMPARE(program->windows().main->hiddenFX()->text(), QString("FX"));
    QCOMPARE(QString::fromStdString(session().state.ImageFileName), QString("EARTH000.BMP"));
    QVERIFY(pixelsOf(0x800000) > 10000);  // the navy globe
  }

  void aBadCircleLevelIsReportedAndTheCirclesAreDrawn() {
    clickRadioItem(window(), "MGCirclesRG", 1);
    typeInto(window()->findChild<QLineEdit*>("ApollianiaEdit"), "3z");
    ModalAnswerer answers(pressOk);
    display();
    QCOMPARE(answers.seen, QStringList({"Error in File data Number: \n2\n3z"}));
    QVERIFY(pixelsOf(session().state.Colors16.entry(1)) > 10000);  // the first circle
  }
};

VORLANE_UI_TEST(IteratedFunPageTest);

#include "IteratedFunPageTest.moc"
