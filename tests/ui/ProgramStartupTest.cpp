// The program's windows at start: order, single instances, captions, placements, the main
// window's panels, menus and hints, and the stop protocol through real mouse events.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include "UiTestRegistry.h"
#include "core/RenderFrame.h"
#include "core/Session.h"
#include "ui/ProgramWindows.h"
#include "ui/VorlaneApplication.h"
#include "ui/fractal/TFractalForm.h"
#include "ui/main/TMainForm.h"
#include "ui/math/TMathForm.h"
#include "ui/widgets/MultiLineTabs.h"
#include "ui/widgets/PictureView.h"

using namespace vorlane;
using namespace vorlane::ui;

namespace {

// Searches every QAction below the window, not only those in the menu bar, and returns the first
// one with that object name, or nullptr when none has it.
QAction* actionNamed(QWidget* window, const QString& name) {
  for (QAction* a : window->findChildren<QAction*>())
    if (a->objectName() == name) return a;
  return nullptr;
}

}  // namespace

// Checks the program as it stands right after construction, plus the click-to-stop protocol of
// ClickStopLoop driven by real mouse clicks on the picture.
class ProgramStartupTest : public QObject {
  Q_OBJECT
  std::unique_ptr<VorlaneApplication> program;

 private slots:
  // Each test function gets a new program, so windows, captions and the stop flags start from
  // their constructed state.
  void init() { program = std::make_unique<VorlaneApplication>("vorlane"); }
  void cleanup() { program.reset(); }

  void windowsAreCreatedOnceInOrder() {
    // Order matters: windows()[i] must have exactly the class at position i, and the meta-object
    // name carries the namespace prefix.
    const QStringList expected{"TMainForm",       "TFractalForm",  "TMathForm",  "TAnnotationForm",
                               "TPreferenceForm", "TDIYStyleForm", "TXYZ3DForm", "TJPEGForm",
                               "TResizeForm",     "TAboutBox"};
    const auto windows = program->windows().all();
    QCOMPARE(static_cast<int>(windows.size()), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
      QCOMPARE(QString(windows[i]->metaObject()->className()), "vorlane::ui::" + expected[i]);
      int instances = 0;
      // Counts top-level widgets of the same class, so a second instance created anywhere would
      // make the count 2.
      for (QWidget* top : QApplication::topLevelWidgets())
        if (top->metaObject() == windows[i]->metaObject()) ++instances;
      QCOMPARE(instances, 1);
    }
  }

  void captionsAndPlacements() {
    struct Expected {
      QWidget* window;
      QString caption;
      QPoint position;
    };
    ProgramWindows& w = program->windows();
    // Only these six windows have their positions checked; the other four are checked by caption
    // alone below.
    const Expected table[] = {
        {w.main, "Vorlane Math Graphics", {0, 0}},
        {w.fractal, "Fractals", {488, 44}},
        {w.math, "Math Graphics", {498, 113}},
        {w.byClassName("TPreferenceForm"), "Preferences", {300, 180}},
        {w.byClassName("TDIYStyleForm"), "Pen and Brush Styler", {560, 460}},
        {w.byClassName("TXYZ3DForm"), "XYZ: 3D", {488, 0}},
    };
    for (const Expected& e : table) {
      QCOMPARE(e.window->windowTitle(), e.caption);
      QCOMPARE(e.window->pos(), e.position);
    }
    QCOMPARE(w.main->size(), QSize(488, 479));
    QCOMPARE(w.byClassName("TAnnotationForm")->windowTitle(), QString("Annotation Text"));
    QCOMPARE(w.byClassName("TJPEGForm")->windowTitle(), QString("JPEG file parameters"));
    QCOMPARE(w.byClassName("TResizeForm")->windowTitle(), QString("Bitmap Dimensions"));
    QCOMPARE(w.byClassName("TAboutBox")->windowTitle(), QString("About Vorlane"));
  }

  void generatorWindowsCarryTheirPages() {
    const QStringList fractalPages{"&Mandelbrot", "&Dragon",   "&Phoenix",
                                   "&Newton",     "&Working",  "&Blanket",
                                   "&Recorder",   "16 &Picks", "256 &Color Picker"};
    MultiLineTabs* tabs = program->windows().fractal->tabs();
    QCOMPARE(tabs->count(), fractalPages.size());
    for (int i = 0; i < tabs->count(); ++i) QCOMPARE(tabs->caption(i), fractalPages[i]);
    MultiLineTabs* math = program->windows().math->tabs();
    // For the math window, only the page count and the first and last captions are pinned, and the
    // Population page must be the one shown at start.
    QCOMPARE(math->count(), 14);
    QCOMPARE(math->caption(0), QString("&Population"));
    QCOMPARE(math->caption(13), QString("DI&Y"));
    QCOMPARE(math->currentIndex(), 0);
  }

  void mainWindowPanels() {
    TMainForm* main = program->windows().main;
    QCOMPARE(main->hiddenFX()->text(), QString("HiddenFX"));
    QCOMPARE(main->hiddenFX()->geometry(), QRect(0, 30, 481, 17));
    QCOMPARE(main->mousePanel()->text(), QString("    Mouse House Paneling"));
    QCOMPARE(main->mousePanel()->geometry(), QRect(0, 48, 240, 25));
    QCOMPARE(main->hintPanel()->text(), QString("Hints for Sail"));
    QCOMPARE(main->hintPanel()->geometry(), QRect(240, 48, 242, 25));
    QCOMPARE(main->progressBar()->geometry(), QRect(2, 33, 477, 12));
    QVERIFY(main->progressBar()->isHidden());
    // The 640 by 480 picture matches the Size640x480 menu item that is checked at start.
    QCOMPARE(main->picture()->size(), QSize(640, 480));
    QCOMPARE(main->scrollBox()->objectName(), QString("ScrollBox1"));
  }

  void menusCarryCaptionsShortcutsAndHints() {
    TMainForm* main = program->windows().main;
    QStringList bar;
    for (QAction* a : main->menuBar()->actions()) bar << a->text();
    QCOMPARE(bar, QStringList({"&File", "&Edit", "&Options", "&Fractals...", "3&D...", "&Math...",
                               "&Tools", "&Help"}));
    // Actions are found by object name, so these checks pin the names as well as the captions,
    // shortcuts and tips.
    QAction* save = actionNamed(main, "FileSave");
    QCOMPARE(save->text(), QString("&Save"));
    QCOMPARE(save->shortcut(), QKeySequence("Ctrl+S"));
    QAction* cut = actionNamed(main, "EditCutOutInner");
    QCOMPARE(cut->toolTip(), QString("Delete selected area"));
    QCOMPARE(cut->statusTip(), QString("Picture Frame"));
    QVERIFY(actionNamed(main, "Size640x480")->isChecked());
    QVERIFY(!actionNamed(main, "Size800x600")->isChecked());
    QCOMPARE(actionNamed(main, "Pan")->text(), QString("Pan"));
    QCOMPARE(actionNamed(main, "Fractals")->statusTip(),
             QString("Fractal Selector generates Fractal Images"));
  }

  void longHintGoesToHintPanel() {
    TMainForm* main = program->windows().main;
    // showStatusText sends the action's status tip to the main window as a status-tip event, and
    // the hint panel must then show that tip.
    actionNamed(main, "EditCopyArea")->showStatusText(main);
    QCOMPARE(main->hintPanel()->text(), QString("Copy Selected area to Clipboard"));
  }

  void menuShowsTheFractalsWindow() {
    // The Fractals window starts hidden, and triggering the action must show it.
    QVERIFY(program->windows().fractal->isHidden());
    actionNamed(program->windows().main, "Fractals")->trigger();
    QVERIFY(program->windows().fractal->isVisible());
  }

  void releaseOverPictureStopsALoop() {
    Session& s = program->session();
    PictureView* picture = program->windows().main->picture();
    int rounds = 0;
    // The click is queued 20 ms ahead and can be delivered only if keepGoing lets pending events
    // run while the loop spins, since nothing else returns to the event loop.
    QTimer::singleShot(20, picture, [picture] { QTest::mouseClick(picture, Qt::LeftButton); });
    ClickStopLoop loop(s);
    do {
      ++rounds;
    } while (loop.keepGoing() && rounds < 1000000);
    QVERIFY(rounds < 1000000);
    // The click that ended the loop leaves StopRequested at 1.
    QCOMPARE(int(s.state.StopRequested), 1);
  }

  void staleReleaseBeforeALoopHasNoEffect() {
    Session& s = program->session();
    PictureView* picture = program->windows().main->picture();
    // Setting JobActive to 1 mimics an earlier loop that left the flag set, so the picture click
    // registers a stop even though no loop is running.
    s.state.JobActive = 1;
    QTest::mouseClick(picture, Qt::LeftButton);  // no loop runs
    QCOMPARE(int(s.state.StopRequested), 1);
    ClickStopLoop loop(s);
    int rounds = 0;
    while (loop.keepGoing() && ++rounds < 5) {
    }
    // rounds reaches 5 only if keepGoing returned true on all five calls, so the stop left by the
    // stale click must not end the new loop.
    QCOMPARE(rounds, 5);
  }
};

VORLANE_UI_TEST(ProgramStartupTest);

#include "ProgramStartupTest.moc"
