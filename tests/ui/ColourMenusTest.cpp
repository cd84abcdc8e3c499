// The main window's colour menus as a user sees and uses them: the two columns of background
// swatches, their check marks, the Mine swatch that follows the preferences, and the check
// marks of the foreground colour sets.
#include <QAction>
#include <QColorDialog>
#include <QGridLayout>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "UiTestRegistry.h"
#include "UiTestSupport.h"
#include "colours/ColourMenuItems.h"
#include "core/Session.h"
#include "support/TestHost.h"
#include "ui/ProgramWindows.h"
#include "ui/VorlaneApplication.h"
#include "ui/dialogs/TPreferenceForm.h"
#include "ui/main/TMainForm.h"

using namespace vorlane;
using namespace vorlane::ui;
using namespace vorlane::uitest;

namespace {

// Builds a QColor from the channels of a Colour.
QColor qtColour(Colour c) {
  return QColor(redOf(c), greenOf(c), blueOf(c));
}

// The colour in the middle of a button's icon.
QColor swatchColour(const QToolButton* button) {
  // An icon with no sizes yields an invalid QColor; otherwise the centre pixel of its first size
  // is read.
  const QIcon icon = button->icon();
  const QList<QSize> sizes = icon.availableSizes();
  if (sizes.isEmpty()) return {};
  const QImage image = icon.pixmap(sizes.first()).toImage();
  return image.pixelColor(image.width() / 2, image.height() / 2);
}

}  // namespace

// Each slot starts a fresh application with its main window shown.
class ColourMenusTest : public QObject {
  Q_OBJECT
  std::unique_ptr<VorlaneApplication> program;

  Session& session() { return program->session(); }
  TMainForm* main() { return program->windows().main; }
  // Popping the menu up makes its swatch buttons visible; the menu is returned so that a test can
  // close it.
  QMenu* backgroundMenu() {
    QMenu* menu = main()->findChild<QMenu*>("BackgroundColor1");
    menu->popup({0, 0});
    return menu;
  }
  QToolButton* backgroundButton(const char* name) {
    auto* button = main()->findChild<QToolButton*>(name);
    // qFatal ends the whole run when a name is missing, rather than letting a null pointer be
    // used.
    if (button == nullptr) qFatal("no background item %s", name);
    return button;
  }
  // Collects the checked items in the order of kBackgroundItems.
  QStringList checkedBackgroundItems() {
    QStringList checked;
    for (const BackgroundItem& item : kBackgroundItems)
      if (backgroundButton(item.itemName)->isChecked()) checked << item.itemName;
    return checked;
  }

 private slots:
  void init() {
    program = std::make_unique<VorlaneApplication>("vorlane");
    main()->show();
  }
  void cleanup() { program.reset(); }

  void backgroundMenuShowsTwoColumnsOfSwatches() {
    QMenu* menu = backgroundMenu();
    auto* grid = menu->findChild<QGridLayout*>();
    QVERIFY(grid != nullptr);
    // Ten swatches in the first column and nine in the second, each read top to bottom.
    const QStringList columns[2] = {{"BgBlack", "BgMaroon", "BgGreen", "BgOliveGreen", "BgNavyBlue",
                                     "BgPurple", "BgTeal", "BgGray", "BgMine", "FractalBackItem"},
                                    {"BgSilver", "BgRed", "BgLimeGreen", "BgYellow", "BgBlue",
                                     "BgFuchsia", "BgAqua", "BgWhite", "BgBomb"}};
    for (int column = 0; column < 2; ++column) {
      QStringList shown;
      // Rows with no widget in this column are skipped.
      for (int row = 0; row < grid->rowCount(); ++row)
        if (QLayoutItem* item = grid->itemAtPosition(row, column))
          shown << item->widget()->objectName();
      QCOMPARE(shown, columns[column]);
    }
    for (const BackgroundItem& item : kBackgroundItems) {
      QToolButton* button = backgroundButton(item.itemName);
      QCOMPARE(button->text(), QString(item.caption));
      QVERIFY(button->isVisible());
      // Only fixed items have a colour known ahead, so only theirs is compared.
      if (item.fixed) QCOMPARE(swatchColour(button), qtColour(item.colour));
    }
    // Blue is the background checked at start.
    QCOMPARE(checkedBackgroundItems(), QStringList{"BgBlue"});
    menu->close();
  }

  void choosingRedChecksRedAlone() {
    QMenu* menu = backgroundMenu();
    for (int click = 0; click < 2; ++click) {  // the second choice of a checked item does nothing
      QTest::mouseClick(backgroundButton("BgRed"), Qt::LeftButton);
      // Red is held in a Colour as 0x0000FF.
      QCOMPARE(session().state.BackgroundColor, Colour(0x0000FF));
      QCOMPARE(checkedBackgroundItems(), QStringList{"BgRed"});
    }
    // Choosing a swatch closes the menu.
    QVERIFY(!menu->isVisible());
  }

  // A colour chosen for Mine in the preferences shows on the menu's Mine swatch, and choosing
  // Mine then takes it as the background.
  void mineSwatchFollowsThePreferences() {
    testing::TempFolder folder;  // the swatch is kept as MINE.BMP in the current folder
    actionNamed(main(), "Preferences")->trigger();
    const QColor chosen(0x12, 0x34, 0x56);
    {
      // Sets the chosen colour in the colour dialog, then presses OK on any dialog.
      ModalAnswerer answers([&chosen](QWidget* dialog) {
        if (auto* d = qobject_cast<QColorDialog*>(dialog)) d->setCurrentColor(chosen);
        pressOk(dialog);
      });
      QTest::mouseClick(program->windows().preferences->findChild<QPushButton*>("PrefMine"),
                        Qt::LeftButton);
      // Exactly one dialog was shown.
      QCOMPARE(answers.seen.size(), 1);
    }
    QCOMPARE(session().state.MineColor, composeColour(0x12, 0x34, 0x56));

    // The menu is opened again so that the Mine swatch is drawn with its new colour.
    backgroundMenu();
    QCOMPARE(swatchColour(backgroundButton("BgMine")), chosen);
    QTest::mouseClick(backgroundButton("BgMine"), Qt::LeftButton);
    // Choosing Mine takes the colour from the preferences, and only Mine is checked.
    QCOMPARE(session().state.BackgroundColor, composeColour(0x12, 0x34, 0x56));
    QCOMPARE(checkedBackgroundItems(), QStringList{"BgMine"});
  }

  void colourSetItemsMoveTheirCheck_data() {
    // Rows name the item to choose, the item checked before it and the first entry of the chosen
    // set.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("previous");
    QTest::addColumn<Colour>("firstEntry");
    QTest::newRow("Blue Meanie 256") << "BlueMeanie256"
                                     << "AquaMarine256" << Colour(0xFF0000);
    QTest::newRow("Win 16") << "Win16"
                            << "Landforms16" << Colour(0x000000);
  }

  void colourSetItemsMoveTheirCheck() {
    QFETCH(QString, item);
    QFETCH(QString, previous);
    QFETCH(Colour, firstEntry);
    QAction* chosen = actionNamed(main(), item);
    // The row's previous item must hold the check before any choice.
    QVERIFY(actionNamed(main(), previous)->isChecked());
    for (int choice = 0; choice < 2; ++choice) {  // choosing it again keeps its check
      chosen->trigger();
      QVERIFY(chosen->isChecked());
      QVERIFY(!actionNamed(main(), previous)->isChecked());
    }
    const ProgramState& st = session().state;
    // The suffix picks the 256 set or the 16 set to compare.
    QCOMPARE(item.endsWith("256") ? st.Colors256.entry(0) : st.Colors16.entry(0), firstEntry);
  }
};

VORLANE_UI_TEST(ColourMenusTest);

#include "ColourMenusTest.moc"
