// Box zoom and point picking with the mouse on the picture: arming by the Fractals window's
// Boxer and Pointer and by opening a set picture, the rubber band, the marked box, the picked
// values and the panels that follow the mouse.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "UiTestRegistry.h"
#include "UiTestSupport.h"
#include "core/BmpFile.h"
#include "core/NumberText.h"
#include "core/Raster.h"
#include "core/Session.h"
#include "fractals/FractalRecord.h"
#include "support/TestHost.h"
#include "ui/ProgramWindows.h"
#include "ui/VorlaneApplication.h"
#include "ui/fractal/TFractalForm.h"
#include "ui/main/TMainForm.h"
#include "ui/widgets/PictureView.h"

using namespace vorlane;
using namespace vorlane::ui;
using namespace vorlane::uitest;

namespace {

// The plane coordinates of a pixel in the window of `st` on a picture of width x height.
long double planeX(const ProgramState& st, int x, int width) {
  // Maps pixel 0 to FXMin and pixel width - 1 to FXMax. For example, on a 640-wide picture x 100
  // is FXMin + (FXMax - FXMin) * 100 / 639.
  return st.FXMin + (st.FXMax - st.FXMin) / (width - 1) * x;
}
long double planeY(const ProgramState& st, int y, int height) {
  // Rows run downwards: row 0 is FYMax and row height - 1 is FYMin.
  return st.FYMax - (st.FYMax - st.FYMin) / (height - 1) * y;
}

// Complements each pixel from left to right - 1 and from top to bottom - 1, so the right and
// bottom edges are left out.
void invertArea(Raster& r, Rect area) {
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) r.put(x, y, complementColour(r.at(x, y)));
}

}  // namespace

class FractalPickTest : public QObject {
  Q_OBJECT
  std::unique_ptr<VorlaneApplication> program;

  Session& session() { return program->session(); }
  PictureView* picture() { return program->windows().main->picture(); }
  QString hiddenFX() { return program->windows().main->hiddenFX()->text(); }
  // Returns the last count lines of Memo1, or all of them if there are fewer. The max keeps the
  // start from going negative.
  QString lastMemoLines(int count) {
    const QStringList lines =
        program->windows().fractal->findChild<QPlainTextEdit*>("Memo1")->toPlainText().split('\n');
    return lines.mid(std::max<qsizetype>(0, lines.size() - count)).join('\n');
  }
  void clickPageButton(const char* name) {
    auto* button = program->windows().fractal->findChild<QPushButton*>(name);
    QVERIFY2(button != nullptr, name);
    QTest::mouseClick(button, Qt::LeftButton);
  }

 private slots:
  void init() {
    program = std::make_unique<VorlaneApplication>("vorlane");
    program->windows().main->show();
    program->windows().fractal->show();
  }
  void cleanup() { program.reset(); }

  // Boxer arms box pick only for the set-picture name, and Pointer arms point pick only for the
  // point-picture name. Boxer on the third name gives the message. An empty message means no
  // dialog is expected.
  void boxerAndPointerFollowThePictureName_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("boxPick");
    QTest::addColumn<int>("pointPick");
    QTest::addColumn<QString>("message");
    QTest::newRow("set picture, Boxer") << "F_MANSET000.BMP"
                                        << "FMBoxer" << 1 << 0 << "";
    QTest::newRow("set picture, Pointer") << "F_MANSET000.BMP"
                                          << "FMPointer" << 0 << 0 << "";
    QTest::newRow("point picture, Boxer") << "F_JULP__000.BMP"
                                          << "FMBoxer" << 0 << 0 << "";
    QTest::newRow("point picture, Pointer") << "F_JULP__000.BMP"
                                            << "FMPointer" << 0 << 1 << "";
    QTest::newRow("no picture, Boxer")
        << "F_000000000.BMP"
        << "FMBoxer" << 0 << 0
        << "Mandelbrot Expansion requires loading\na Mandelbrot set to select an area from";
  }

  void boxerAndPointerFollowThePictureName() {
    QFETCH(QString, picture);
    QFETCH(QString, button);
    QFETCH(int, boxPick);
    QFETCH(int, pointPick);
    QFETCH(QString, message);
    session().state.ImageFileName = picture.toStdString();
    ModalAnswerer answers(pressOk);
    clickPageButton(button.toLatin1().constData());
    QCOMPARE(int(session().state.FractalBoxPick), boxPick);
    QCOMPARE(int(session().state.FractalPointPick), pointPick);
    // JuliaMode follows the point pick.
    QCOMPARE(int(session().state.JuliaMode), pointPick);
    QCOMPARE(answers.seen, message.isEmpty() ? QStringList() : QStringList{message});
  }

  // While the box is dragged only the band of the last position shows; on release the band
  // stays, the 4:3 box is inverted and the marked picture is kept in TempFile.BMP.
  void rubberBandFollowsTheMouseAndTheBoxIsMarked() {
    testing::TempFolder folder;
    Session& s = session();
    s.state.ImageFileName = "F_MANSET000.BMP";
    clickPageButton("FMBoxer");
    paintPattern(s.ImageSurface);
    // The state is copied before the drag, so the expected new window is worked out from the
    // window as it was before the pick.
    const ProgramState before = s.state;
    Raster expected = s.ImageSurface;

    QTest::mousePress(picture(), Qt::LeftButton, {}, {100, 100});
    QCOMPARE(program->windows().main->hintPanel()->text(), QString("Origin: (100, 100)"));
    // Only the band for the last position is expected to remain. Each earlier band is drawn in
    // NotXor, and drawing it again erases it.
    for (QPoint p : {QPoint(150, 120), QPoint(200, 170), QPoint(240, 90), QPoint(220, 150)})
      QTest::mouseMove(picture(), p);
    // The same NotXor rectangle, drawn on the expected picture, reproduces the band left after the
    // moves.
    expected.canvas().pen.mode = PenMode::NotXor;
    expected.canvas().rectangle(100, 100, 220, 150);
    QVERIFY(samePixels(s.ImageSurface, expected));

    QTest::mouseRelease(picture(), Qt::LeftButton, {}, {220, 150});
    // The box is 120 wide, so a 4:3 box is 90 high. Centred on row 125, the middle of 100 and 150,
    // it runs from row 80 to row 170.
    invertArea(expected, {100, 80, 220, 170});  // 120 wide: 90 high about row 125
    QVERIFY(samePixels(s.ImageSurface, expected));
    Raster kept;
    // The marked picture written to the temporary folder must match the picture on screen.
    QVERIFY(readBmp(folder.path() / "TempFile.BMP", kept).ok);
    QVERIFY(samePixels(kept, expected));

    // Box pick and dragging both end after one box.
    QCOMPARE(int(s.state.FractalBoxPick), 0);
    QCOMPARE(int(s.state.MouseDragging), 0);
    QCOMPARE(s.state.FractalCaller, 69);
    // The new window spans pixels 100..220 across, and rows 80 (top, FYMax) to 170 (bottom, FYMin)
    // of the old window.
    QCOMPARE(s.state.FXMin, planeX(before, 100, 640));
    QCOMPARE(s.state.FXMax, planeX(before, 220, 640));
    QCOMPARE(s.state.FYMax, planeY(before, 80, 480));
    QCOMPARE(s.state.FYMin, planeY(before, 170, 480));
    QVERIFY(lastMemoLines(10).startsWith("Mouse Caller\n"));
  }

  void pointPickAtTheCornerTakesTheWindowCorner() {
    Session& s = session();
    s.state.ImageFileName = "F_JULP__000.BMP";
    clickPageButton("FMPointer");
    // Pixel (0, 0) stands for the top-left corner of the window, that is FXMin and FYMax.
    sendMouse(picture(), QEvent::MouseMove, {0, 0}, Qt::NoButton);
    QCOMPARE(hiddenFX(), "P: " + QString::fromStdString(formatCoordinate(s.state.FXMin)) +
                             ", Q: " + QString::fromStdString(formatCoordinate(s.state.FYMax)));
    sendMouse(picture(), QEvent::MouseButtonPress, {0, 0}, Qt::LeftButton);
    sendMouse(picture(), QEvent::MouseButtonRelease, {0, 0}, Qt::LeftButton);
    // The picked values are the corner of the default window. FHQ is compared within 1e-15 because
    // 1.2 is not exact in long double.
    QCOMPARE(s.state.FVP, -2.0L);
    QVERIFY(std::abs(s.state.FHQ - 1.2L) < 1e-15L);
    // Point pick and Julia mode end after one pick.
    QCOMPARE(int(s.state.FractalPointPick), 0);
    QCOMPARE(int(s.state.JuliaMode), 0);
    QVERIFY(lastMemoLines(10).startsWith("Mouse Caller\n"));
  }

  void openingASetPictureArmsBoxZoom_data() {
    QTest::addColumn<bool>("fromPage");
    QTest::addColumn<QString>("title");
    QTest::newRow("File > Open") << false << "Fractal File Selection";
    QTest::newRow("Mandelbrot page") << true << "Open a Julia Mandel BMP File";
  }

  // Opening a set picture with its record takes the record's window, moves the name on to a
  // free counter value and arms box zoom; the panels then follow the mouse over the opened
  // picture's own size.
  void openingASetPictureArmsBoxZoom() {
    QFETCH(bool, fromPage);
    QFETCH(QString, title);
    testing::TempFolder folder;
    Session& s = session();
    const auto file = folder.path() / "F_MANSET000.BMP";
    Raster stored(64, 48);
    paintPattern(stored);
    QVERIFY(writeBmp(file, stored).ok);
    // The defaults are saved, and the record is written with FXMin -1 and FXMax 0.5. The state is
    // then reset, so only opening the file can bring those values back.
    const ProgramState defaults = s.state;
    s.state.FXMin = -1.0L;
    s.state.FXMax = 0.5L;
    s.state.ImageFileName = file.string();
    QVERIFY(WriteFractalRecord(s));
    s.state = defaults;

    // Answers the file dialog with the written file. Its title depends on whether the page button
    // or File > Open was used.
    ModalAnswerer answers(chooseFile(file));
    if (fromPage)
      clickPageButton("FMFileOpen");
    else
      actionNamed(program->windows().main, "FileOpen")->trigger();
    QCOMPARE(answers.seen, QStringList{title});
    // The name moves on from counter 000 to 001 in the same folder.
    const QString advanced = QString::fromStdString((folder.path() / "F_MANSET001.BMP").string());
    QCOMPARE(QString::fromStdString(s.state.ImageFileName), advanced);
    QCOMPARE(int(s.state.FractalBoxPick), 1);
    QCOMPARE(s.state.FXMin, -1.0L);
    QCOMPARE(s.state.FXMax, 0.5L);
    QVERIFY(samePixels(s.ImageSurface, stored));
    // The picture view takes the opened picture's 64 x 48 size.
    QCOMPARE(picture()->size(), QSize(64, 48));
    QVERIFY(lastMemoLines(10).startsWith("File Loader Caller\n"));
    const QString fileEdit =
        program->windows().fractal->findChild<QLineEdit*>("FMFileEdit")->text();
    // Only opening from the page writes the new name into FMFileEdit. Opened from the menu, the
    // field keeps its own text.
    QCOMPARE(fileEdit, fromPage ? advanced : QString("FMFileEdit"));

    // The panels work from the 64 x 48 size of the opened picture, not from the default picture
    // size.
    sendMouse(picture(), QEvent::MouseMove, {10, 20}, Qt::NoButton);
    QCOMPARE(program->windows().main->mousePanel()->text(), QString("   X: 10, Y: 20"));
    const QString fx = QString::fromStdString(formatCoordinate(planeX(s.state, 10, 64)));
    const QString fy = QString::fromStdString(formatCoordinate(planeY(s.state, 20, 48)));
    // A formatted coordinate is 24 characters long.
    QCOMPARE(fx.size(), 24);
    QCOMPARE(hiddenFX(), "FX: " + fx + ", FY: " + fy);
  }
};

VORLANE_UI_TEST(FractalPickTest);

#include "FractalPickTest.moc"
