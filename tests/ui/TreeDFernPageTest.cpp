// The "&Tree &D Fern" page driven through its widgets: its edits start with their defaults,
// the Tree button draws with the vista colours, and a long run stops on a click on the
// picture while the windows stay responsive.
#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "UiTestRegistry.h"
#include "UiTestSupport.h"
#include "core/Raster.h"
#include "core/Session.h"
#include "support/PictureSession.h"
#include "ui/ProgramWindows.h"
#include "ui/VorlaneApplication.h"
#include "ui/main/TMainForm.h"
#include "ui/math/TMathForm.h"
#include "ui/widgets/PictureView.h"

using namespace vorlane;
using namespace vorlane::ui;
using namespace vorlane::uitest;

class TreeDFernPageTest : public QObject {
  Q_OBJECT
  std::unique_ptr<VorlaneApplication> program;

  Session& session() { return program->session(); }
  TMathForm* window() { return program->windows().math; }
  QLineEdit* edit(const char* name) { return window()->findChild<QLineEdit*>(name); }
  void click(const char* button) {
    QTest::mouseClick(window()->findChild<QPushButton*>(button), Qt::LeftButton);
  }
  int pixelsOf(Colour c) { return testing::countPixels(session().ImageSurface, c); }

 private slots:
  void init() {
    program = std::make_unique<VorlaneApplication>("vorlane");
    program->windows().main->show();
    window()->show();
    QTest::mouseClick(window()->findChild<QAbstractButton*>("TreeDFernTab"), Qt::LeftButton);
  }
  void cleanup() { program.reset(); }

  void editsShowTheirDefaults() {
    const std::pair<const char*, const char*> defaults[] = {
        {"TreeYOEdit", "-135"},       {"TreeSHEdit", "90"},
        {"TreeLAEdit", "2.0"},        {"TreeRLEdit", "14"},
        {"TreeNameEdit", "Tree.vlt"}, {"OffEditY", "-180"},
        {"AlphaEdit", "30.0"},        {"PEdit", "1.646009"},
        {"IterationEdit", "26000"},   {"FernNameEdit", "Fern.vlf or Dragon.vld"}};
    for (const auto& [name, text] : defaults) QCOMPARE(edit(name)->text(), QString(text));
    for (const char* button : {"MGTreeOK", "MGFernOK", "MGDragon3DOK", "TreeLoader", "TreeSaver",
                               "FernLoader", "FernSaver", "TDColor1", "TreeMouser", "MGTreeHelp"})
      QVERIFY2(window()->findChild<QAbstractButton*>(button) != nullptr, button);
  }

  // A recursion level of 5 draws the trunk in V1Color and the twigs in V4Color.
  void theTreeButtonDrawsWithTheVistaColours() {
    typeInto(edit("TreeRLEdit"), "5");
    click("MGTreeOK");
    QVERIFY(pixelsOf(session().state.V1Color) > 1000);
    QVERIFY(pixelsOf(session().state.V4Color) > 100);
  }

  // Two thousand million points would take minutes; a click on the picture ends the run.
  void aClickOnThePictureStopsALongRun() {
    typeInto(edit("IterationEdit"), "2147483647");
    typeInto(edit("AlphaEdit"), "0");
    TMainForm* main = program->windows().main;
    RunWatchdog watchdog(session(), 20000);
    QTimer::singleShot(300, main, [main] { QTest::mouseClick(main->picture(), Qt::LeftButton); });
    QElapsedTimer clock;
    clock.start();
    click("MGFernOK");
    QVERIFY(!watchdog.fired());
    QVERIFY(clock.elapsed() < 15000);
    QVERIFY(pixelsOf(session().state.V1Color) > 0);
  }
};

VORLANE_UI_TEST(TreeDFernPageTest);

#include "TreeDFernPageTest.moc"
