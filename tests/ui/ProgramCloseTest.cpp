// Closing the main window ends the program cleanly, also in the middle of a run that waits for
// a click on the picture; a program made afterwards in the same process still works.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "UiTestRegistry.h"
#include "UiTestSupport.h"
#include "core/Session.h"
#include "ui/ProgramWindows.h"
#include "ui/VorlaneApplication.h"
#include "ui/main/TMainForm.h"
#include "ui/math/TMathForm.h"

using namespace vorlane;
using namespace vorlane::ui;
using namespace vorlane::uitest;

class ProgramCloseTest : public QObject {
  Q_OBJECT
  std::unique_ptr<VorlaneApplication> program;

  Session& session() { return program->session(); }
  TMathForm* math() { return program->windows().math; }
  void startKaneko() {
    typeInto(math()->findChild<QLineEdit*>("KEdit4"), "2");
    typeInto(math()->findChild<QLineEdit*>("KEdit5"), "50");
    clickRadioItem(math(), "MGASARG", 0);
    QTest::mouseClick(math()->findChild<QPushButton*>("MGAOK"), Qt::LeftButton);
  }

 private slots:
  void init() {
    program = std::make_unique<VorlaneApplication>("vorlane");
    program->windows().main->show();
    math()->show();
  }
  void cleanup() { program.reset(); }

  void closingDuringAWaitUnwindsTheRun() {
    TMainForm* main = program->windows().main;
    RunWatchdog watchdog(session(), 20000);
    int closes = 0;
    PictureWaitWatcher closer(session(), [&] {
      if (closes++ == 0) main->close();
    });
    startKaneko();  // returns once the run has unwound
    QVERIFY(!watchdog.fired());
    QCOMPARE(closes, 1);
    QVERIFY(session().quitting);
    QVERIFY(!main->isVisible());
    // The run ended where it waited: its closing steps did not run.
    QCOMPARE(main->hiddenFX()->text(), QString("Click image to do next view"));
  }

  void aProgramAfterACloseStillAnswersDialogs() {
    program->windows().main->close();
    QVERIFY(session().quitting);
    program = std::make_unique<VorlaneApplication>("vorlane");
    program->windows().main->show();
    session().controls.setIndex("MGLCRG", -1);
    ModalAnswerer answers(pressOk);
    QTest::mouseClick(math()->findChild<QPushButton*>("MGAOK"), Qt::LeftButton);
    QCOMPARE(answers.seen, QStringList{"Please Select an item to process first"});
    QVERIFY(!session().quitting);
  }
};

VORLANE_UI_TEST(ProgramCloseTest);

#include "ProgramCloseTest.moc"
