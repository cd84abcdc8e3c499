// Zoomed views chosen with the mouse on the picture: the pop-up menu's zoom commands, the 4:3
// zoom box dragged either way, and the way back to the full picture.
#include <QAction>
#include <QMenu>
#include <QScrollArea>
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

// Lets Rect serve as a column type of the data-driven test below.
Q_DECLARE_METATYPE(vorlane::Rect)

class PictureZoomTest : public QObject {
  Q_OBJECT
  std::unique_ptr<VorlaneApplication> program;

  Session& session() { return program->session(); }
  PictureView* picture() { return program->windows().main->picture(); }

  // Triggers a main-window action by object name; the test stops and names the action if none is
  // found.
  void choose(const char* action) {
    QAction* a = actionNamed(program->windows().main, action);
    QVERIFY2(a != nullptr, action);
    a->trigger();
  }

  // A drag on the picture with a few moves on the way.
  void drag(QPoint from, QPoint to) {
    // The midpoint move comes before the last one, so the picture sees a drag in progress rather
    // than only a press and a release.
    QTest::mousePress(picture(), Qt::LeftButton, {}, from);
    QTest::mouseMove(picture(), (from + to) / 2);
    QTest::mouseMove(picture(), to);
    QTest::mouseRelease(picture(), Qt::LeftButton, {}, to);
  }

 private slots:
  void init() {
    program = std::make_unique<VorlaneApplication>("vorlane");
    program->windows().main->show();
    paintPattern(session().ImageSurface);
  }
  void cleanup() { program.reset(); }

  void rightClickOffersTheZoomCommands() {
    // A right click opens the pop-up menu; the check below lists its actions in order.
    QTest::mouseClick(picture(), Qt::RightButton, {}, {50, 50});
    auto* menu = program->windows().main->findChild<QMenu*>("PopupMenu1");
    QVERIFY(menu != nullptr);
    QVERIFY(menu->isVisible());
    QStringList names;
    for (QAction* a : menu->actions()) names << a->objectName();
    QCOMPARE(names, QStringList({"UnZoom11", "FitToWindow", "ZoomOutOne", "ZoomInMouse", "Pan"}));
    // Closed here so the open menu does not outlast the test.
    menu->close();
  }

  void zoomBoxIsFourByThreeAboutItsCentre_data() {
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<QPoint>("opposite");
    QTest::addColumn<Rect>("source");
    // The box keeps the drag's width and takes three quarters of it as height about the drag's
    // vertical centre: 100 wide gives 75 high about y = 105, so the top 67.5 becomes 68 and the
    // bottom 143.
    QTest::newRow("100 x 10 grows")
        << QPoint(200, 100) << QPoint(300, 110) << Rect{200, 68, 300, 143};
    // Same width, so again 75 high, now about y = 200: 162.5 becomes 163, and the bottom is 238.
    QTest::newRow("100 x 200 shrinks")
        << QPoint(200, 100) << QPoint(300, 300) << Rect{200, 163, 300, 238};
  }

  // Dragged from either corner, the box gives the same source rectangle and the same view.
  void zoomBoxIsFourByThreeAboutItsCentre() {
    QFETCH(QPoint, corner);
    QFETCH(QPoint, opposite);
    QFETCH(Rect, source);
    const Raster original = session().ImageSurface;

    choose("ZoomInMouse");
    // ZoomInMouse arms the mouse; the drag disarms it and turns the zoom on.
    QCOMPARE(int(session().state.ZoomMouseArmed), 1);
    drag(corner, opposite);
    const Rect forward = session().state.ZoomSourceRect;
    const Raster forwardView = session().ImageSurface;
    QCOMPARE(forward, source);
    QCOMPARE(int(session().state.ZoomMouseArmed), 0);
    QCOMPARE(int(session().state.ZoomActive), 1);
    const QSize box = program->windows().main->scrollBox()->size();
    // The zoomed view fills the scroll box less 4 pixels each way, and its top-left pixel is the
    // original's pixel at the source rectangle's top-left corner.
    QCOMPARE(QSize(forwardView.width(), forwardView.height()), box - QSize(4, 4));
    QCOMPARE(picture()->size(), box - QSize(4, 4));
    QCOMPARE(forwardView.at(0, 0), original.at(source.left, source.top));

    // Back to the full picture before dragging the other way, so the second source rectangle is
    // taken from the same original.
    choose("UnZoom11");
    choose("ZoomInMouse");
    drag(opposite, corner);
    QCOMPARE(session().state.ZoomSourceRect, forward);
    QVERIFY(samePixels(session().ImageSurface, forwardView));
  }

  void fitToWindowShowsTheWholePicture() {
    const Raster original = session().ImageSurface;
    choose("FitToWindow");
    const QSize view = program->windows().main->scrollBox()->size() - QSize(4, 4);
    // The source covers the whole 640 x 480 picture, given by the inclusive corners 0,0 and
    // 639,479.
    QCOMPARE(session().state.ZoomSourceRect, (Rect{0, 0, 639, 479}));
    QCOMPARE(picture()->size(), view);
    QCOMPARE(session().ImageSurface.at(0, 0), original.at(0, 0));
    choose("UnZoom11");
    QVERIFY(samePixels(session().ImageSurface, original));
  }

  void panIsNotDone() {
    ModalAnswerer answers(pressOk);
    choose("Pan");
    QCOMPARE(answers.seen, QStringList{"Pan not done, too Windy"});
  }

  void zoomingOutAndBackKeepsThePicture() {
    const Raster original = session().ImageSurface;
    // Zooming out one step turns zoom on yet leaves the picture's pixels as they were.
    choose("ZoomOutOne");
    QCOMPARE(int(session().state.ZoomActive), 1);
    QVERIFY(samePixels(session().ImageSurface, original));
    choose("UnZoom11");
    QCOMPARE(int(session().state.ZoomActive), 0);
    QVERIFY(samePixels(session().ImageSurface, original));
    QCOMPARE(picture()->size(), QSize(640, 480));

    // The rubber band of a zoom drag is not part of the picture that comes back.
    choose("ZoomInMouse");
    drag({20, 30}, {260, 140});
    choose("UnZoom11");
    // Compared against the original taken before any zoom, so a rubber band left on the surface
    // would show here.
    QVERIFY(samePixels(session().ImageSurface, original));
  }
};

VORLANE_UI_TEST(PictureZoomTest);

#include "PictureZoomTest.moc"
