// The Math Graphics window's Bumps page driven through its widgets: Display draws the chosen
// picture from the edits, the cube turns until the picture is clicked and follows the
// rotator meanwhile, an aggregation stops at a click, and Set up Canvas resets the edits.
#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include "UiTestRegistry.h"
#include "UiTestSupport.h"
#include "core/Raster.h"
#include "core/Session.h"
#include "elevation/BumpsState.h"
#include "ui/ProgramWindows.h"
#include "ui/VorlaneApplication.h"
#include "ui/main/TMainForm.h"
#include "ui/math/TMathForm.h"
#include "ui/widgets/PictureView.h"

using namespace vorlane;
using namespace vorlane::ui;
using namespace vorlane::uitest;

// Each slot starts a fresh application and shows the Bumps page of the Math Graphics window.
class BumpsPageTest : public QObject {
  Q_OBJECT
  std::unique_ptr<VorlaneApplication> program;

  Session& session() { return program->session(); }
  TMathForm* window() { return program->windows().math; }
  QLineEdit* edit(const char* name) { return window()->findChild<QLineEdit*>(name); }
  void click(const char* button) {
    QTest::mouseClick(window()->findChild<QAbstractButton*>(button), Qt::LeftButton);
  }
  // A click on the main window's picture is what ends a waiting run.
  void clickPicture() { QTest::mouseClick(program->windows().main->picture(), Qt::LeftButton); }

 private slots:
  void init() {
    program = std::make_unique<VorlaneApplication>("vorlane");
    program->windows().main->show();
    window()->show();
    // Clicking the tab makes the page's widgets visible so that clicks reach them.
    QTest::mouseClick(window()->findChild<QAbstractButton*>("BumpsTab"), Qt::LeftButton);
  }
  void cleanup() { program.reset(); }

  void displayDrawsTheShadowOfTheEdits() {
    usePictureSize(session(), 320, 240);
    // Item 1, drawn from the edits as they start.
    clickRadioItem(window(), "FractalRG", 1);
    click("FOK");
    const Raster fromDefaults = session().ImageSurface;
    // The drawing must differ from a fresh raster of the same size.
    QVERIFY(!samePixels(fromDefaults, Raster(320, 240)));
    typeInto(edit("FhEdit"), "12");
    typeInto(edit("FiEdit"), "-1");
    click("FOK");
    // New values in two edits must change the picture.
    QVERIFY(!samePixels(fromDefaults, session().ImageSurface));
  }

  void theCubeTurnsUntilThePictureIsClickedAndFollowsTheRotator() {
    // Item 5 is the turning cube.
    clickRadioItem(window(), "FractalRG", 5);
    // Fails the slot rather than hanging if the run does not end within 20 seconds.
    RunWatchdog watchdog(session(), 20000);
    // At the first wait rotation is still 0, so the rotator is clicked; at the next wait the
    // picture is clicked to stop.
    PictureWaitWatcher user(session(), [&] {
      if (bumpsState(session()).CubeRotation == 0)
        click("FRotate");
      else
        clickPicture();
    });
    click("FOK");
    QVERIFY(!watchdog.fired());
    // The rotator was clicked once and the stop came from the picture click.
    QCOMPARE(bumpsState(session()).CubeRotation, 1);
    QCOMPARE(session().state.StopRequested, std::uint8_t{1});
  }

  void anAggregationStopsAtAClickOnThePicture() {
    usePictureSize(session(), 320, 240);
    // Item 9, with 1 in FiEdit.
    clickRadioItem(window(), "FractalRG", 9);
    typeInto(edit("FiEdit"), "1");
    RunWatchdog watchdog(session(), 20000);
    PictureWaitWatcher user(session(), [&] { clickPicture(); });
    click("FOK");
    QVERIFY(!watchdog.fired());
    // A single wait and click ended the aggregation.
    QCOMPARE(user.waits(), 1);
  }

  void setUpCanvasResetsTheEdits() {
    typeInto(edit("FrEdit"), "7.5");
    typeInto(edit("FZxEdit"), "99");
    usePictureSize(session(), 800, 600);
    click("FClear");
    // FClear puts 3.0 back into FrEdit and the picture size into the Zx and Zy edits.
    QCOMPARE(edit("FrEdit")->text(), QString("3.0"));
    QCOMPARE(edit("FZxEdit")->text(), QString("800"));
    QCOMPARE(edit("FZyEdit")->text(), QString("600"));
  }
};

VORLANE_UI_TEST(BumpsPageTest);

#include "BumpsPageTest.moc"
