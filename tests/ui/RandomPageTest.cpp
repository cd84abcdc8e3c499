// The Random page driven through its widgets: a walker runs until the picture is clicked, and
// a click made before it started does not stop it.
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "UiTestRegistry.h"
#include "UiTestSupport.h"
#include "core/Session.h"
#include "ui/ProgramWindows.h"
#include "ui/VorlaneApplication.h"
#include "ui/main/TMainForm.h"
#include "ui/math/TMathForm.h"
#include "ui/widgets/PictureView.h"

using namespace vorlane;
using namespace vorlane::ui;
using namespace vorlane::uitest;

// Drives the Random page's walker items through the real Math Graphics window and the main
// picture.
class RandomPageTest : public QObject {
  Q_OBJECT
  std::unique_ptr<VorlaneApplication> program;

  Session& session() { return program->session(); }
  TMathForm* window() { return program->windows().math; }
  TMainForm* main() { return program->windows().main; }

 private slots:
  void init() {
    program = std::make_unique<VorlaneApplication>("vorlane");
    main()->show();
    window()->show();
    QTest::mouseClick(window()->findChild<QAbstractButton*>("RandomPageTab"), Qt::LeftButton);
  }
  void cleanup() { program.reset(); }

  void walkerRunsUntilThePictureIsClicked() {
    for (int item : {4, 5, 6, 7}) {
      clickRadioItem(window(), "MGBMRG", item);
      // A stale click: an earlier loop left JobActive at 1.
      session().state.JobActive = 1;
      QTest::mouseClick(main()->picture(), Qt::LeftButton);
      // This stop is set before OK is pressed, so the run that follows must ignore it; otherwise
      // it would end at once and the poll could never reach 20 readouts.
      QCOMPARE(session().state.StopRequested, 1);

      RunWatchdog watchdog(session(), 20000);
      QStringList readouts;
      QTimer poll;
      // Collects 20 readouts, then appends a marker and clicks once; from then on the list holds
      // 21 entries and neither branch runs, so only one click is sent.
      connect(&poll, &QTimer::timeout, [&] {
        if (readouts.size() < 20) readouts << main()->hiddenFX()->text();
        if (readouts.size() == 20) {
          readouts << "clicked";
          QTest::mouseClick(main()->picture(), Qt::LeftButton);
        }
      });
      poll.start(2);
      // The click returns only when the run ends, so a poll that fires inside it shows that the
      // run keeps the event loop turning.
      QTest::mouseClick(window()->findChild<QPushButton*>("MGBMOKBtn"), Qt::LeftButton);
      QVERIFY(!watchdog.fired());
      QCOMPARE(readouts.size(), 21);
      // The first readout and the final panel text must both be the walker's position line.
      const QRegularExpression position("^FX: \\d+, FY: \\d+$");
      QVERIFY(position.match(readouts[0]).hasMatch());
      QVERIFY(position.match(main()->hiddenFX()->text()).hasMatch());
    }
  }
};

VORLANE_UI_TEST(RandomPageTest);

#include "RandomPageTest.moc"
