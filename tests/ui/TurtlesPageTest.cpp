// The Math Graphics window's Turtles page driven through its widgets: Display draws and shows
// the length, the rule up-down walks through the rules, a click on the picture stops a long
// drawing, and Load fills the page from a turtle file.
#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <fstream>

#include "UiTestRegistry.h"
#include "UiTestSupport.h"
#include "core/Raster.h"
#include "core/Session.h"
#include "support/TestHost.h"
#include "ui/ProgramWindows.h"
#include "ui/VorlaneApplication.h"
#include "ui/main/TMainForm.h"
#include "ui/math/TMathForm.h"
#include "ui/widgets/PictureView.h"

using namespace vorlane;
using namespace vorlane::ui;
using namespace vorlane::uitest;

class TurtlesPageTest : public QObject {
  Q_OBJECT
  std::unique_ptr<VorlaneApplication> program;

  Session& session() { return program->session(); }
  TMathForm* window() { return program->windows().math; }
  QLineEdit* edit(const char* name) { return window()->findChild<QLineEdit*>(name); }
  void click(const char* button) {
    QTest::mouseClick(window()->findChild<QAbstractButton*>(button), Qt::LeftButton);
  }

 private slots:
  void init() {
    program = std::make_unique<VorlaneApplication>("vorlane");
    program->windows().main->show();
    window()->show();
    QTest::mouseClick(window()->findChild<QAbstractButton*>("TurtlesTab"), Qt::LeftButton);
  }
  void cleanup() { program.reset(); }

  void displayDrawsTheRuleSetAndShowsItsLength() {
    usePictureSize(session(), 320, 240);
    // The picture is copied before drawing, so samePixels can show that Display changed it.
    const Raster before = session().ImageSurface;
    typeInto(edit("TProjEdit"), "F+F--F+F");
    clickRadioItem(window(), "TurtleRG", 2);
    click("TurtleOK");
    QCOMPARE(edit("TStrLenEdit")->text(), QString("148"));  // 64 moves and 84 turns
    // The length box only reports a value and takes no typing.
    QVERIFY(edit("TStrLenEdit")->isReadOnly());
    QVERIFY(!samePixels(before, session().ImageSurface));
  }

  void theArrowsShowTheNextAndThePreviousRule() {
    typeInto(edit("TProjEdit"), "FF");
    // Moving to rule 2 stores the typed FF as rule 1 and shows rule 2, which is empty.
    click("TurtleUpDownNext");
    QCOMPARE(edit("TPruleEdit")->text(), QString("2"));
    QCOMPARE(edit("TProjEdit")->text(), QString());
    typeInto(edit("TProjEdit"), "F-F");
    // Going back stores F-F as rule 2 and shows rule 1's FF again; the next step forward proves
    // that F-F was kept.
    click("TurtleUpDownPrev");
    QCOMPARE(edit("TPruleEdit")->text(), QString("1"));
    QCOMPARE(edit("TProjEdit")->text(), QString("FF"));
    click("TurtleUpDownNext");
    QCOMPARE(edit("TProjEdit")->text(), QString("F-F"));
  }

  // Level 180 would never end: a click ends the extent pass, then the commands walked so far
  // are drawn (which a second click would end).
  void clicksOnThePictureStopALongDrawing() {
    usePictureSize(session(), 320, 240);
    const Raster before = session().ImageSurface;
    clickRadioItem(window(), "TurtleRG", 24);
    TMainForm* main = program->windows().main;
    RunWatchdog watchdog(session(), 20000);
    // The watcher clicks the picture on every 5 ms tick in which the run is active with no stop
    // pending, so each wait the run enters gets a click.
    PictureWaitWatcher clicker(session(),
                               [&] { QTest::mouseClick(main->picture(), Qt::LeftButton); });
    click("TurtleOK");
    QVERIFY(!watchdog.fired());
    // At least one click must have landed while the run was active.
    QVERIFY(clicker.waits() >= 1);
    QVERIFY(!samePixels(before, session().ImageSurface));
    // The length is shown in exponent form, and only its exponent part is checked.
    QVERIFY(edit("TStrLenEdit")->text().endsWith("E+0108"));
  }

  void loadFillsThePageFromATurtleFile() {
    testing::TempFolder folder;
    const auto file = folder.path() / "dragon.vla";
    {
      std::ofstream out(file, std::ios::binary);
      // Lines end in CRLF; rules 1 and 2 follow the ten header lines, and the loop below adds
      // empty lines for rules 3 to 52.
      out << "FX\r\nXY\r\n9\r\n2\r\n4\r\n90\r\n0\r\n0\r\n640\r\n480\r\nX+YF+\r\n-FX-Y\r\n";
      for (int rule = 3; rule <= 52; ++rule) out << "\r\n";
    }
    ModalAnswerer answers(chooseFile(file));
    click("TFileOpen");
    // The file name edit shows the bare name, not the temporary folder's path.
    QCOMPARE(edit("TurtleFileEdit")->text(), QString("dragon.vla"));
    QCOMPARE(edit("TAxiomEdit")->text(), QString("FX"));
    QCOMPARE(edit("TProjEdit")->text(), QString("X+YF+"));
    QCOMPARE(edit("TCircledEdit")->text(), QString("4"));
    // Rule 2 from the file is reached with the next arrow.
    click("TurtleUpDownNext");
    QCOMPARE(edit("TProjEdit")->text(), QString("-FX-Y"));
  }
};

VORLANE_UI_TEST(TurtlesPageTest);

#include "TurtlesPageTest.moc"
