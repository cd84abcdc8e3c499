// The Math Graphics window's Curves page driven through its widgets: the six curve groups keep
// one choice without touching the level, Display draws the chosen curve, the automatic series
// goes on at each click on the picture, a click stops a long drawing, and Display without a
// level asks for one.
#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "UiTestRegistry.h"
#include "UiTestSupport.h"
#include "core/Raster.h"
#include "core/Session.h"
#include "curves/CurveRun.h"
#include "ui/ProgramWindows.h"
#include "ui/VorlaneApplication.h"
#include "ui/main/TMainForm.h"
#include "ui/math/TMathForm.h"
#include "ui/widgets/PictureView.h"
#include "ui/widgets/RadioGroup.h"

using namespace vorlane;
using namespace vorlane::ui;
using namespace vorlane::uitest;

namespace {

// Object names of the six curve radio groups. At most one of them holds a choice, as the first
// test shows. The level group MGCurvesRG is not among them.
const QStringList kGroups{"MGCCSRG", "MGCVKRG", "MGCPRG", "MGCHRG", "MGCSRG", "MGCDCRG"};

}  // namespace

class CurvesPageTest : public QObject {
  Q_OBJECT
  std::unique_ptr<VorlaneApplication> program;

  Session& session() { return program->session(); }
  TMathForm* window() { return program->windows().math; }
  // Returns -1 when no item of the group is selected.
  int shownIndex(const QString& group) { return window()->findChild<RadioGroup*>(group)->index(); }
  void display() { QTest::mouseClick(window()->findChild<QPushButton*>("MGCOK"), Qt::LeftButton); }
  // One element per drawing made by the curve run, holding the number of lines drawn in it. It is
  // empty when nothing was drawn.
  const std::vector<long long>& drawings() { return curveTrace(session()).linesPerDrawing; }

 private slots:
  // Each test starts with the main window and the Math Graphics window shown, with the Curves page
  // chosen.
  void init() {
    program = std::make_unique<VorlaneApplication>("vorlane");
    program->windows().main->show();
    window()->show();
    QTest::mouseClick(window()->findChild<QAbstractButton*>("CurvesTab"), Qt::LeftButton);
  }
  void cleanup() { program.reset(); }

  // By default the first item of MGCPRG and level 0 are selected.
  void choosingInOneGroupClearsTheOthersButNotTheLevel() {
    QCOMPARE(shownIndex("MGCPRG"), 0);
    QCOMPARE(shownIndex("MGCurvesRG"), 0);
    // The level is set first so the loop can check that no curve choice changes it.
    clickRadioItem(window(), "MGCurvesRG", 3);
    // Visits each group once and ends in MGCPRG, the group selected at the start. This shows that
    // a cleared group can be chosen again.
    const std::pair<QString, int> choices[] = {{"MGCVKRG", 7}, {"MGCCSRG", 4}, {"MGCHRG", 2},
                                               {"MGCSRG", 1},  {"MGCDCRG", 0}, {"MGCPRG", 1}};
    for (const auto& [chosen, item] : choices) {
      clickRadioItem(window(), chosen, item);
      for (const QString& group : kGroups) {
        // Every group except the chosen one must show -1. This is checked both on the widget and
        // in the session's controls, so the two must agree.
        const int expected = group == chosen ? item : -1;
        QCOMPARE(shownIndex(group), expected);
        QCOMPARE(session().controls.index(group.toStdString()), expected);
      }
      QCOMPARE(session().controls.index("MGCurvesRG"), 3);
    }
  }

  void displayDrawsTheChosenCurveAtTheChosenLevel() {
    clickRadioItem(window(), "MGCHRG", 1);
    clickRadioItem(window(), "MGCurvesRG", 1);
    display();
    // Item 1 of MGCHRG at level 1 gives a single drawing of 3 lines.
    QCOMPARE(drawings(), std::vector<long long>{3});
    const Raster& picture = session().ImageSurface;
    // The curve is drawn in colour entry 1 of the 16-colour set.
    const Colour pen = session().state.Colors16.entry(1);
    QCOMPARE(picture.at(300, 120), pen);  // the cup's top, from (440,120) to (200,120)
    QCOMPARE(picture.at(200, 300), pen);
    // After the drawing, the backup copy holds the same pixels as the picture.
    QVERIFY(samePixels(session().BackupBitmap, picture));
  }

  // Hilbert 3D's automatic series draws levels 1 and 2, each waiting for a click.
  void theAutomaticSeriesGoesOnAtEachClick() {
    clickRadioItem(window(), "MGCHRG", 2);
    TMainForm* main = program->windows().main;
    // fired() stays false only if the run finished on its own within the watchdog's limit.
    RunWatchdog watchdog(session(), 20000);
    // Clicks the picture each time the run waits for a click; waits() counts those waits.
    PictureWaitWatcher clicker(session(),
                               [&] { QTest::mouseClick(main->picture(), Qt::LeftButton); });
    display();
    QVERIFY(!watchdog.fired());
    QCOMPARE(clicker.waits(), 2);
    // Two drawings: 7 lines for level 1 and 63 for level 2, that is 8 - 1 and 64 - 1.
    QCOMPARE(drawings(), (std::vector<long long>{7, 63}));
  }

  // Von Koch 50 at level 8 would take 4 x 50^8 lines; a click on the picture ends it.
  void aClickOnThePictureStopsALongDrawing() {
    clickRadioItem(window(), "MGCVKRG", 7);
    clickRadioItem(window(), "MGCurvesRG", 8);
    TMainForm* main = program->windows().main;
    RunWatchdog watchdog(session(), 20000);
    PictureWaitWatcher clicker(session(),
                               [&] { QTest::mouseClick(main->picture(), Qt::LeftButton); });
    display();
    QVERIFY(!watchdog.fired());
    QCOMPARE(clicker.waits(), 1);
    // Only one drawing is recorded, because the click ends the run before any further level.
    QCOMPARE(drawings().size(), 1u);
    // 6250000 * 6250000 is 50^8, about 3.9e13. Four times that, about 1.56e14, still fits in long
    // long, and the line count must stay below it.
    QVERIFY(drawings()[0] < 4 * 6250000LL * 6250000LL /* 4 x 50^8 */);
    // Even a stopped drawing leaves the backup equal to the picture.
    QVERIFY(samePixels(session().BackupBitmap, session().ImageSurface));
  }

  void displayWithoutALevelAsksForOne() {
    // The level is cleared through the session's controls, and the widget must follow by showing
    // -1.
    session().controls.setIndex("MGCurvesRG", -1);
    QCOMPARE(shownIndex("MGCurvesRG"), -1);
    QMessageBox::StandardButtons buttons;
    QString title;
    // Records the buttons and title of the first message box, then rejects every dialog. seen
    // collects the message text.
    ModalAnswerer answers([&](QWidget* dialog) {
      auto* box = qobject_cast<QMessageBox*>(dialog);
      if (box != nullptr) {
        buttons = box->standardButtons();
        title = box->windowTitle();
      }
      reject(dialog);
    });
    display();
    QCOMPARE(answers.seen, QStringList{"Please Select an Iteration amount level"});
    QCOMPARE(title, QString("Iteration Choice Error"));
    QCOMPARE(buttons, QMessageBox::Ok | QMessageBox::Cancel);
    // With no level chosen, nothing is drawn.
    QVERIFY(drawings().empty());
  }
};

VORLANE_UI_TEST(CurvesPageTest);

#include "CurvesPageTest.moc"
