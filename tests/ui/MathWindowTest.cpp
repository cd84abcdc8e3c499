// The Math Graphics window's Attractors page driven through its widgets: the four groups keep
// one selection, a multi-view attractor goes on view by view on clicks on the picture, and
// Display without a selection asks for one.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "UiTestRegistry.h"
#include "UiTestSupport.h"
#include "core/Raster.h"
#include "core/Session.h"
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

// The Attractors page's four radio groups; between them at most one item is selected, and the
// other groups show -1.
const QStringList kGroups{"MGARG", "MGLCRG", "MGACRG", "MGASARG"};

}  // namespace

class MathWindowTest : public QObject {
  Q_OBJECT
  std::unique_ptr<VorlaneApplication> program;

  Session& session() { return program->session(); }
  TMathForm* window() { return program->windows().math; }
  // Index as shown by the group widget itself, -1 when nothing in the group is checked.
  int shownIndex(const QString& group) { return window()->findChild<RadioGroup*>(group)->index(); }
  void display() { QTest::mouseClick(window()->findChild<QPushButton*>("MGAOK"), Qt::LeftButton); }

 private slots:
  void init() {
    program = std::make_unique<VorlaneApplication>("vorlane");
    program->windows().main->show();
    window()->show();
    QTest::mouseClick(window()->findChild<QAbstractButton*>("AttractorsTab"), Qt::LeftButton);
  }
  void cleanup() { program.reset(); }

  void choosingInOneGroupClearsTheOthers() {
    QCOMPARE(shownIndex("MGLCRG"), 0);
    const std::pair<QString, int> choices[] = {
        {"MGARG", 1}, {"MGASARG", 2}, {"MGACRG", 7}, {"MGLCRG", 3}, {"MGARG", 0}};
    for (const auto& [chosen, item] : choices) {
      clickRadioItem(window(), chosen, item);
      for (const QString& group : kGroups) {
        // Only the group just clicked keeps its item: after {"MGACRG", 7}, MGACRG shows 7 while
        // MGARG, MGLCRG and MGASARG show -1, both in the widgets and in the session's controls.
        const int expected = group == chosen ? item : -1;
        QCOMPARE(shownIndex(group), expected);
        QCOMPARE(session().controls.index(group.toStdString()), expected);
      }
    }
  }

  // Kaneko with two views waits for a click after each; every click brings the next view.
  void multiViewAttractorGoesOnAtEachClick() {
    typeInto(window()->findChild<QLineEdit*>("KEdit4"), "2");
    typeInto(window()->findChild<QLineEdit*>("KEdit5"), "50");
    clickRadioItem(window(), "MGASARG", 0);
    TMainForm* main = program->windows().main;
    std::vector<Raster> views;
    QStringList panels;
    // Reports the run rather than letting the test hang if the run does not end.
    RunWatchdog watchdog(session(), 20000);
    // Runs each time the run waits for a click on the picture: it keeps the picture and the
    // coordinate panel text of that view, then clicks the picture so the run goes on.
    PictureWaitWatcher clicker(session(), [&] {
      views.push_back(session().ImageSurface);
      panels << main->hiddenFX()->text();
      QTest::mouseClick(main->picture(), Qt::LeftButton);
    });
    display();
    QVERIFY(!watchdog.fired());
    QCOMPARE(clicker.waits(), 2);
    QVERIFY(!samePixels(views[0], views[1]));  // labelled 1.3000 and 1.3100
    QCOMPARE(panels, QStringList(2, "Click image to do next view"));
    // Once the run ends the coordinate panel is back to "FX".
    QCOMPARE(main->hiddenFX()->text(), QString("FX"));
    QCOMPARE(session().state.ImageFileName, "A_KANEKO000.BMP");
  }

  void displayWithoutASelectionAsksForOne() {
    // Cleared through the session's controls; the widget follows, as the next check shows.
    session().controls.setIndex("MGLCRG", -1);
    QCOMPARE(shownIndex("MGLCRG"), -1);
    ModalAnswerer answers(pressOk);
    display();
    QCOMPARE(answers.seen, QStringList{"Please Select an item to process first"});
  }
};

VORLANE_UI_TEST(MathWindowTest);

#include "MathWindowTest.moc"
