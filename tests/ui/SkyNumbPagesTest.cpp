// The "&Sky 2D" and "&Numb 3D" pages driven through their widgets: the level arrows store and
// show the maps, and a loaded Sky file repaints the vista colour panels of every page.
#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "UiTestRegistry.h"
#include "UiTestSupport.h"
#include "core/Session.h"
#include "ifs/SkyNumbState.h"
#include "support/TestHost.h"
#include "ui/ProgramWindows.h"
#include "ui/VorlaneApplication.h"
#include "ui/main/TMainForm.h"
#include "ui/math/TMathForm.h"
#include "ui/widgets/ColourSwatch.h"

using namespace vorlane;
using namespace vorlane::ui;
using namespace vorlane::uitest;

class SkyNumbPagesTest : public QObject {
  Q_OBJECT
  std::unique_ptr<VorlaneApplication> program;

  Session& session() { return program->session(); }
  TMathForm* window() { return program->windows().math; }
  QLineEdit* edit(const char* name) { return window()->findChild<QLineEdit*>(name); }
  void click(const char* name) {
    QTest::mouseClick(window()->findChild<QAbstractButton*>(name), Qt::LeftButton);
  }
  void showPage(const char* page) {
    QTest::mouseClick(window()->findChild<QAbstractButton*>(QString(page) + "Tab"), Qt::LeftButton);
  }

 private slots:
  void init() {
    program = std::make_unique<VorlaneApplication>("vorlane");
    program->windows().main->show();
    window()->show();
  }
  void cleanup() { program.reset(); }

  void theLevelArrowsStoreAndShowTheMaps() {
    showPage("Sky2D");
    typeInto(edit("SkyA"), "0.5");
    // Moving up from level 0 keeps the typed 0.5 for level 0 and shows level 1's stored value,
    // still zero, in the wide fixed format.
    click("SkyUpDownUp");
    QCOMPARE(edit("Edit33")->text(), QString("1"));
    QCOMPARE(edit("SkyA")->text(), QString("  0.00000000000000000000"));
    click("SkyUpDownDown");
    QCOMPARE(edit("Edit33")->text(), QString("0"));
    // Back at level 0, the edit shows the 0.5 that was kept when the level changed.
    QCOMPARE(edit("SkyA")->text(), QString("  0.50000000000000000000"));

    showPage("Numb3D");
    click("NumbUpDownDown");  // at level 0: nothing
    QCOMPARE(edit("NumbFunLevel")->text(), QString("0"));
    click("NumbUpDownUp");
    QCOMPARE(edit("NumbFunLevel")->text(), QString("1"));
    // The up arrow also writes the new level into the shared Sky/Numb state, not only into the
    // edit.
    QCOMPARE(skyNumbState(session()).NumbLevel, 1);
  }

  // The Sky file's colours become the vista colours, shown on the Tree, Sky, Numb and DIY
  // panels alike.
  void aLoadedSkyFileRepaintsEveryColourPanel() {
    testing::TempFolder folder;
    const std::filesystem::path file = folder.path() / "blue.vls";
    // The colour is read as 0x00BBGGRR: the low byte 0x40 is red 64, 0x80 is green 128 and 0xC0 is
    // blue 192, which gives the rgb(64, 128, 192) expected on the swatches.
    session().state.V1Color = 0x00C08040;
    showPage("Sky2D");
    {
      // Each answerer lives only within its braces, so its poll timer is gone before the next
      // click opens a dialog.
      ModalAnswerer answers(chooseFile(file));
      click("SkySaver");
    }
    QVERIFY(std::filesystem::exists(file));
    // Overwriting V1Color between the save and the load makes the comparison below prove that the
    // value came from the file.
    session().state.V1Color = 0x000000FF;
    {
      ModalAnswerer answers(chooseFile(file));
      click("SkyLoader");
    }
    QCOMPARE(session().state.V1Color, Colour{0x00C08040});
    for (const char* panel : {"SkyColor1", "TDColor1", "NFColor1", "V1Colorbox"}) {
      auto* swatch = window()->findChild<ColourSwatch*>(panel);
      QVERIFY2(swatch != nullptr, panel);
      QVERIFY2(swatch->styleSheet().contains("rgb(64, 128, 192)"), panel);
    }
  }
};

VORLANE_UI_TEST(SkyNumbPagesTest);

#include "SkyNumbPagesTest.moc"
