// Colours picked by hand: a row of the "16 Picks" list through the colour dialog, and the
// preferences dialog showing the colour and file settings.
#include <QAbstractButton>
#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "UiTestRegistry.h"
#include "UiTestSupport.h"
#include "core/Session.h"
#include "ui/ProgramWindows.h"
#include "ui/VorlaneApplication.h"
#include "ui/dialogs/TPreferenceForm.h"
#include "ui/fractal/TFractalForm.h"
#include "ui/main/TMainForm.h"
#include "ui/widgets/ColourGrid.h"
#include "ui/widgets/MultiLineTabs.h"
#include "ui/widgets/RadioGroup.h"

using namespace vorlane;
using namespace vorlane::ui;
using namespace vorlane::uitest;

namespace {

// Counts the paint events that reach the object it is installed on as an event filter. The test
// reads the public count after triggering a change, to show that the widget repainted.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  // Returning false lets every event go on to the watched widget, so the grid still paints
  // normally while it is being counted.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

}  // namespace

class ColourPickersTest : public QObject {
  Q_OBJECT
  std::unique_ptr<VorlaneApplication> program;

  Session& session() { return program->session(); }

 private slots:
  // QtTest calls init before each test function and cleanup after it, so every test gets a fresh
  // application with default state and a shown main window.
  void init() {
    program = std::make_unique<VorlaneApplication>("vorlane");
    program->windows().main->show();
  }
  void cleanup() { program.reset(); }

  // Runs the test below twice: once with the colour dialog accepted and once with it cancelled.
  void pickingARowAsksForItsColour_data() {
    QTest::addColumn<bool>("accepted");
    QTest::newRow("OK takes the colour") << true;
    QTest::newRow("Cancel keeps the entry") << false;
  }

  void pickingARowAsksForItsColour() {
    QFETCH(bool, accepted);
    TFractalForm* fractal = program->windows().fractal;
    fractal->show();
    QTest::mouseClick(fractal->findChild<QAbstractButton*>("Color16PickerTab"), Qt::LeftButton);
    auto* grid = fractal->findChild<ColourGrid*>("Color16Grid");
    QVERIFY(grid->isVisible());
    const Colours16 before = session().state.Colors16;

    // The test treats grid rows as 14 pixels tall and starting at y 0. Row 3 then covers y 42 to
    // 55, and 3 * 14 + 7 = 49 is its middle; x 100 is inside the row.
    const QPoint row3(100, 3 * 14 + 7);
    {
      // The answerer is scoped to this block so it stops answering before the second one is made.
      // It rejects any dialog that is not a QColorDialog, and every dialog in the Cancel case.
      // Otherwise it sets 10, 20, 30 and accepts.
      ModalAnswerer answers([accepted](QWidget* dialog) {
        auto* d = qobject_cast<QColorDialog*>(dialog);
        if (d == nullptr || !accepted) return reject(dialog);
        d->setCurrentColor(QColor(10, 20, 30));
        d->accept();
      });
      QTest::mouseClick(grid, Qt::LeftButton, {}, row3);
      // One click on a row must open exactly one modal dialog.
      QCOMPARE(answers.seen.size(), 1);
    }

    const Colour entry = session().state.Colors16.entry(3);
    QCOMPARE(entry, accepted ? composeColour(10, 20, 30) : before.entry(3));
    // Only entry 3 may change; each of the other 15 entries must keep its earlier value.
    for (int i = 0; i < 16; ++i)
      if (i != 3) QCOMPARE(session().state.Colors16.entry(i), before.entry(i));
    // The main window's mouse panel shows the picked entry's components in this exact text, with
    // two leading spaces.
    QCOMPARE(program->windows().main->mousePanel()->text(),
             QString("  Red: %1, Green: %2, Blue: %3")
                 .arg(redOf(entry))
                 .arg(greenOf(entry))
                 .arg(blueOf(entry)));
    // The grid must already show the new colour at the clicked point when it is grabbed.
    QCOMPARE(grid->grab().toImage().pixelColor(row3),
             QColor(redOf(entry), greenOf(entry), blueOf(entry)));
    // When the dialog was cancelled there is no newly chosen colour to check for the next pick.
    if (!accepted) return;

    // The next pick starts at the colour chosen last.
    QColor offered;
    // Records the colour the dialog opens with, then rejects, so the click on row 5 must leave
    // entry 5 unchanged.
    ModalAnswerer again([&offered](QWidget* dialog) {
      if (auto* d = qobject_cast<QColorDialog*>(dialog)) offered = d->currentColor();
      reject(dialog);
    });
    // Middle of row 5: 5 * 14 + 7 = 77.
    QTest::mouseClick(grid, Qt::LeftButton, {}, {100, 5 * 14 + 7});
    QCOMPARE(offered, QColor(10, 20, 30));
    QCOMPARE(session().state.Colors16.entry(5), before.entry(5));
  }

  // A 16-colour set chosen in the main menu shows in the list at once.
  void listFollowsTheSetChosenInTheMenu() {
    TFractalForm* fractal = program->windows().fractal;
    fractal->show();
    QTest::mouseClick(fractal->findChild<QAbstractButton*>("Color16PickerTab"), Qt::LeftButton);
    auto* grid = fractal->findChild<ColourGrid*>("Color16Grid");
    // The filter is installed before events are processed and its count is zeroed afterwards. That
    // way only paints caused by the menu action are counted, not those still pending from showing
    // the page.
    PaintCounter painted;
    grid->installEventFilter(&painted);
    QCoreApplication::processEvents();
    painted.paints = 0;
    actionNamed(program->windows().main, "Win16")->trigger();
    QCoreApplication::processEvents();
    // At least one repaint must follow the Win16 action, without the list being clicked.
    QVERIFY(painted.paints > 0);
    const QImage shown = grid->grab().toImage();
    // Samples the middle pixel of each of the 16 rows and compares it with the session's entry for
    // that row.
    for (int row = 0; row < 16; ++row) {
      const Colour c = session().state.Colors16.entry(row);
      QCOMPARE(shown.pixelColor(100, row * 14 + 7), QColor(redOf(c), greenOf(c), blueOf(c)));
    }
    // After the Win16 set is chosen, entry 9 is pure red.
    QCOMPARE(session().state.Colors16.entry(9), composeColour(255, 0, 0));
  }

  void preferencesShowTheSettings() {
    // The settings are written into the state before the dialog opens, so the fields checked below
    // must come from the state as the dialog is shown.
    ProgramState& st = session().state;
    st.Color16FileName = "MINE16.1CP";
    st.Color256FileName = "MINE256.2CP";
    st.Color256TooFileName = "TOO256.2CP";
    st.DoneNotification = 2;
    st.AutoSavePreferences = 1;
    st.LoadedProgramPath = "TOOL.EXE";
    st.AnnotationFont.name = "Serif";
    st.MineColor = composeColour(200, 10, 20);
    st.BombColor = composeColour(5, 150, 250);

    actionNamed(program->windows().main, "Preferences")->trigger();
    TPreferenceForm* dialog = program->windows().preferences;
    QVERIFY(dialog->isVisible());
    // The dialog is not modal, so triggering the action returns and the test can read its fields
    // without a ModalAnswerer.
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->pos(), QPoint(300, 180));
    const auto edit = [dialog](const char* name) {
      return dialog->findChild<QLineEdit*>(name)->text();
    };
    QCOMPARE(edit("Load16Edit"), QString("MINE16.1CP"));
    QCOMPARE(edit("Load256Edit"), QString("MINE256.2CP"));
    QCOMPARE(edit("Load256TooEdit"), QString("TOO256.2CP"));
    QCOMPARE(edit("LoadedProgramEdit"), QString("TOOL.EXE"));
    QCOMPARE(edit("PrefFontEdit"), QString("Serif"));
    // The font edit must be displayed in the chosen family, not only show the family's name as
    // text.
    QCOMPARE(dialog->findChild<QLineEdit*>("PrefFontEdit")->font().family(), QString("Serif"));
    // DoneNotification 2 is shown as radio item 2.
    QCOMPARE(dialog->findChild<RadioGroup*>("DoneNotificationRG")->index(), 2);
    QVERIFY(dialog->findChild<QCheckBox*>("AutoSaveCheck")->isChecked());
    // Samples the centre pixel of the grabbed swatch widget, away from any frame drawn at its
    // edges.
    const auto swatch = [dialog](const char* name) {
      const QImage shown = dialog->findChild<QWidget*>(name)->grab().toImage();
      return shown.pixelColor(shown.width() / 2, shown.height() / 2);
    };
    QCOMPARE(swatch("PrefMine"), QColor(200, 10, 20));
    QCOMPARE(swatch("PrefBomb"), QColor(5, 150, 250));
  }
};

VORLANE_UI_TEST(ColourPickersTest);

#include "ColourPickersTest.moc"
