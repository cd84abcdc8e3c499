// The Image Size menu: the checked size keeps the picture, another size replaces it by a white
// picture of that size, and the check moves with the choice.
#include <QAction>
#include <QTest>

#include "UiTestRegistry.h"
#include "UiTestSupport.h"
#include "core/Raster.h"
#include "core/Session.h"
#include "ui/ProgramWindows.h"
#include "ui/VorlaneApplication.h"
#include "ui/main/TMainForm.h"
#include "ui/widgets/PictureView.h"

using namespace vorlane;
using namespace vorlane::ui;
using namespace vorlane::uitest;

class PictureSizeTest : public QObject {
  Q_OBJECT
  std::unique_ptr<VorlaneApplication> program;

  Session& session() { return program->session(); }
  QAction* sizeItem(const char* name) { return actionNamed(program->windows().main, name); }

 private slots:
  void init() {
    program = std::make_unique<VorlaneApplication>("vorlane");
    program->windows().main->show();
    // A pattern makes the picture differ from a blank one, so keeping it and replacing it can be
    // told apart.
    paintPattern(session().ImageSurface);
  }
  void cleanup() { program.reset(); }

  void checkedSizeKeepsThePictureAnotherReplacesIt() {
    const Raster original = session().ImageSurface;
    // 640x480 is the size already checked, so choosing it again keeps every pixel.
    sizeItem("Size640x480")->trigger();
    QVERIFY(sizeItem("Size640x480")->isChecked());
    QVERIFY(samePixels(session().ImageSurface, original));

    // A different size moves the check, resizes the picture view and replaces the surface with a
    // raster equal to a default-built 800 x 600 one.
    sizeItem("Size800x600")->trigger();
    QVERIFY(sizeItem("Size800x600")->isChecked());
    QVERIFY(!sizeItem("Size640x480")->isChecked());
    QCOMPARE(program->windows().main->picture()->size(), QSize(800, 600));
    QVERIFY(samePixels(session().ImageSurface, Raster(800, 600)));
    // The session's state records the new size as well.
    QCOMPARE(session().state.ImageWidth, 800);
    QCOMPARE(session().state.ImageHeight, 600);
  }
};

VORLANE_UI_TEST(PictureSizeTest);

#include "PictureSizeTest.moc"
