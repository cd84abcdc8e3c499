// Drawing on the picture from the main window: Draw mode with the style palette, and Annotate
// with its dialog.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "UiTestRegistry.h"
#include "UiTestSupport.h"
#include "core/MainMenuNames.h"
#include "core/Raster.h"
#include "core/Session.h"
#include "core/ShapeTools.h"
#include "ui/ProgramWindows.h"
#include "ui/VorlaneApplication.h"
#include "ui/dialogs/TAnnotationForm.h"
#include "ui/dialogs/TDIYStyleForm.h"
#include "ui/main/TMainForm.h"
#include "ui/widgets/PictureView.h"

using namespace vorlane;
using namespace vorlane::ui;
using namespace vorlane::uitest;

class DrawingWindowTest : public QObject {
  Q_OBJECT
  std::unique_ptr<VorlaneApplication> program;

  Session& session() { return program->session(); }
  PictureView* picture() { return program->windows().main->picture(); }
  QWidget* palette() { return program->windows().diyStyle; }
  // QVERIFY2 reports the missing action's name. Inside a helper it returns only from the helper,
  // so the calling test goes on after the failure is recorded.
  void choose(const char* action) {
    QAction* a = actionNamed(program->windows().main, action);
    QVERIFY2(a != nullptr, action);
    a->trigger();
  }
  void press(QWidget* window, const char* button) {
    auto* b = window->findChild<QAbstractButton*>(button);
    QVERIFY2(b != nullptr, button);
    QTest::mouseClick(b, Qt::LeftButton);
  }
  // The move to the midpoint lets the tool see motion before the end point, as a real drag would.
  void drag(QPoint from, QPoint to) {
    QTest::mousePress(picture(), Qt::LeftButton, {}, from);
    QTest::mouseMove(picture(), (from + to) / 2);
    QTest::mouseMove(picture(), to);
    QTest::mouseRelease(picture(), Qt::LeftButton, {}, to);
  }
  // Counts the pixels that differ from before. It walks before's size, so the current surface must
  // be at least that large.
  int changedPixels(const Raster& before) {
    int n = 0;
    for (int y = 0; y < before.height(); ++y)
      for (int x = 0; x < before.width(); ++x)
        if (session().ImageSurface.at(x, y) != before.at(x, y)) ++n;
    return n;
  }

 private slots:
  void init() {
    program = std::make_unique<VorlaneApplication>("vorlane");
    program->windows().main->show();
  }
  void cleanup() { program.reset(); }

  void drawShowsThePaletteAndItsToolDrawsTheDraggedShape() {
    choose(menu::Draw);
    QVERIFY(palette()->isVisible());
    // The Draw menu item stays checked while the palette is open.
    QVERIFY(actionNamed(program->windows().main, menu::Draw)->isChecked());
    press(palette(), "StyleRectangle");
    QCOMPARE(int(session().state.ShapeTool), int(shape_tool::Rectangle));
    // Choosing Rectangle unchecks the other tool buttons, such as Line.
    QVERIFY(palette()->findChild<QToolButton*>("StyleRectangle")->isChecked());
    QVERIFY(!palette()->findChild<QToolButton*>("StyleLine")->isChecked());

    const Raster before = session().ImageSurface;
    drag({100, 100}, {200, 150});
    // The expected picture is drawn with the raster's own canvas and current pen. The comparison
    // therefore checks the shape and position, not any particular pen setting.
    Raster expected = before;
    expected.canvas().rectangle(100, 100, 200, 150);
    QVERIFY(samePixels(session().ImageSurface, expected));

    // Choosing Draw a second time closes the palette. A drag on the picture then changes nothing.
    choose(menu::Draw);
    QVERIFY(!palette()->isVisible());
    drag({10, 10}, {50, 50});
    QVERIFY(samePixels(session().ImageSurface, expected));
  }

  void theBarsShowWithTheirTogglesAndSetThePen() {
    choose(menu::Draw);
    // The pen buttons stay hidden until the pen bar is pressed.
    QWidget* dash = palette()->findChild<QToolButton*>("PenDash");
    QVERIFY(!dash->isVisible());
    press(palette(), "StylePenBar");
    QVERIFY(dash->isVisible());
    press(palette(), "PenDash");
    QCOMPARE(session().ImageSurface.canvas().pen.style, PenStyle::Dash);
    QVERIFY(palette()->findChild<QToolButton*>("PenDash")->isChecked());
    press(palette(), "StyleBrushBar");
    QVERIFY(palette()->findChild<QToolButton*>("CopyModeSrcInvert")->isVisible());
    press(palette(), "CopyModeSrcInvert");
    QCOMPARE(session().ImageSurface.canvas().copyMode, copymode::SourceInvert);

    // pressOk answers the message box that the bitmap brush raises.
    ModalAnswerer answers(pressOk);
    press(palette(), "BrushBitmap");  // no bitmap chosen on the Math window yet
    QCOMPARE(answers.seen, QStringList{"No Bitmap loaded from Math Graphics"});
    // The refused bitmap brush leaves Solid checked.
    QVERIFY(palette()->findChild<QToolButton*>("BrushSolid")->isChecked());
    QVERIFY(!palette()->findChild<QToolButton*>("BrushBitmap")->isChecked());
  }

  void thePaintBrushSizeFollowsItsUpDown() {
    choose(menu::Draw);
    auto* size = palette()->findChild<QSpinBox*>("PaintBrushSizeEdit");
    QVERIFY(size != nullptr);
    // setValue emits the spin box's change signal, as typing would, and the session's size follows
    // it.
    size->setValue(25);
    QCOMPARE(session().state.PaintBrushSize, 25);
  }

  void annotateWritesTheTypedTextWhereThePictureIsClicked() {
    choose(menu::Annotate);
    QWidget* dialog = program->windows().annotation;
    QVERIFY(dialog->isVisible());
    typeInto(dialog->findChild<QLineEdit*>("AnnotationEdit"), "Vorlane");
    const Raster before = session().ImageSurface;
    {
      ModalAnswerer answers(reject);  // the font is not kept
      QTest::mouseClick(picture(), Qt::LeftButton, {}, {200, 200});
      // The click opens exactly one dialog, the font dialog, which is rejected.
      QCOMPARE(answers.seen.size(), 1);
    }
    // More than 20 changed pixels shows that the text was drawn at the clicked point.
    QVERIFY(changedPixels(before) > 20);
    // One annotation ends annotating: the dialog hides and the Annotate menu item is unchecked.
    QVERIFY(!dialog->isVisible());
    QVERIFY(!actionNamed(program->windows().main, menu::Annotate)->isChecked());
    QCOMPARE(QString::fromStdString(session().state.AnnotationText), QString("Vorlane"));
  }

  void annotationCancelEndsAnnotating() {
    choose(menu::Annotate);
    press(program->windows().annotation, "AnnotationCancel");
    QVERIFY(!program->windows().annotation->isVisible());
    QVERIFY(!actionNamed(program->windows().main, menu::Annotate)->isChecked());
    const Raster before = session().ImageSurface;
    QTest::mouseClick(picture(), Qt::LeftButton, {}, {200, 200});
    // After Cancel, a click on the picture writes nothing.
    QCOMPARE(changedPixels(before), 0);
  }
};

VORLANE_UI_TEST(DrawingWindowTest);

#include "DrawingWindowTest.moc"
