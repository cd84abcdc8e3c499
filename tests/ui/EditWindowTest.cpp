// The main window's Edit commands with the system clipboard, Resize with its dialog, and
// Print through the print dialog to a PDF file.
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "UiTestRegistry.h"
#include "UiTestSupport.h"
#include "core/Raster.h"
#include "core/Session.h"
#include "support/TestHost.h"
#include "ui/ProgramWindows.h"
#include "ui/QtHost.h"
#include "ui/VorlaneApplication.h"
#include "ui/dialogs/TResizeForm.h"
#include "ui/main/TMainForm.h"
#include "ui/widgets/PictureView.h"

using namespace vorlane;
using namespace vorlane::ui;
using namespace vorlane::uitest;

class EditWindowTest : public QObject {
  Q_OBJECT
  std::unique_ptr<VorlaneApplication> program;

  Session& session() { return program->session(); }
  TMainForm* main() { return program->windows().main; }
  PictureView* picture() { return main()->picture(); }
  void choose(const char* action) {
    QAction* a = actionNamed(main(), action);
    QVERIFY2(a != nullptr, action);
    a->trigger();
  }
  void drag(QPoint from, QPoint to) {
    QTest::mousePress(picture(), Qt::LeftButton, {}, from);
    QTest::mouseMove(picture(), to);
    QTest::mouseRelease(picture(), Qt::LeftButton, {}, to);
  }
  // The window becomes active again, as after a visit to another program.
  void reactivate() {
    // The activation change is sent by hand so that the window's handler runs at once and rereads
    // the clipboard.
    QEvent change(QEvent::ActivationChange);
    QApplication::setActiveWindow(main());
    QApplication::sendEvent(main(), &change);
  }

 private slots:
  void init() {
    program = std::make_unique<VorlaneApplication>("vorlane");
    main()->show();
    // A patterned picture makes copied, pasted and cropped positions tell apart.
    paintPattern(session().ImageSurface);
  }
  void cleanup() { program.reset(); }

  void copyAllAndPasteAllGoThroughTheSystemClipboard() {
    const Raster original = session().ImageSurface;
    choose("EditCopyAll");
    const QImage copied = QGuiApplication::clipboard()->image();
    // The default picture is 640 x 480.
    QCOMPARE(copied.size(), QSize(640, 480));
    QCOMPARE(copied.pixelColor(10, 20),
             QColor(redOf(original.at(10, 20)), greenOf(original.at(10, 20)),
                    blueOf(original.at(10, 20))));

    QImage small(100, 50, QImage::Format_Indexed8);  // not true colour: taken as 24 bits
    small.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    // Every pixel takes colour-table entry 1.
    small.fill(1);
    QGuiApplication::clipboard()->setImage(small);
    choose("EditPasteAll");
    QCOMPARE(session().ImageSurface.width(), 100);
    QCOMPARE(session().ImageSurface.height(), 50);
    QCOMPARE(session().ImageSurface.at(5, 5), Colour{0xFF0000});
    // The picture view is resized to the pasted picture's size.
    QCOMPARE(picture()->size(), QSize(100, 50));
  }

  void pasteCommandsFollowTheClipboardWhenTheWindowIsActivated() {
    // Text alone on the clipboard disables all the paste commands once the window is activated
    // again.
    QGuiApplication::clipboard()->setText("no picture");
    reactivate();
    auto* pasteButton = main()->findChild<QToolButton*>("PasteBtn");
    QVERIFY(!actionNamed(main(), "EditPasteAll")->isEnabled());
    QVERIFY(!actionNamed(main(), "EditPasteIntoArea")->isEnabled());
    QVERIFY(!pasteButton->isEnabled());
    // Any image on the clipboard enables Paste All and the paste button at the next activation.
    QGuiApplication::clipboard()->setImage(QImage(8, 8, QImage::Format_RGB32));
    reactivate();
    QVERIFY(actionNamed(main(), "EditPasteAll")->isEnabled());
    QVERIFY(pasteButton->isEnabled());
  }

  void cropButtonCropsTheDraggedArea() {
    const Raster original = session().ImageSurface;
    QTest::mouseClick(main()->findChild<QToolButton*>("CropBtn"), Qt::LeftButton);
    // The drag runs from the bottom right to the top left, yet the crop is the box 100..300 by
    // 50..200, giving 200 x 150. Pixel (199, 149) maps to original (299, 199), so the right and
    // bottom edges are left out.
    drag({300, 200}, {100, 50});
    QCOMPARE(session().ImageSurface.width(), 200);
    QCOMPARE(session().ImageSurface.height(), 150);
    QCOMPARE(session().ImageSurface.at(0, 0), original.at(100, 50));
    QCOMPARE(session().ImageSurface.at(199, 149), original.at(299, 199));
    QCOMPARE(picture()->size(), QSize(200, 150));
  }

  void resizeDialogScalesThePictureToTheTypedWidth() {
    choose("FileResize");
    QWidget* dialog = program->windows().resize;
    QVERIFY(dialog->isVisible());
    // Though modal, the dialog is shown without blocking the action, so the test can type into it
    // directly.
    QVERIFY(dialog->isModal());
    auto* width = dialog->findChild<QLineEdit*>("ResizeWidthEdit");
    QCOMPARE(width->text(), QString("640"));
    QCOMPARE(dialog->findChild<QLineEdit*>("ResizeHeightEdit")->text(), QString("480"));
    typeInto(width, "800");
    QTest::mouseClick(dialog->findChild<QPushButton*>("ResizeOK"), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(session().ImageSurface.width(), 800);
    // The height follows the aspect ratio: 800 / 640 = 1.25, and 480 * 1.25 = 600.
    QCOMPARE(session().ImageSurface.height(), 600);
    // The size menu item matching the new size becomes checked.
    QVERIFY(actionNamed(main(), "Size800x600")->isChecked());

    choose("FileResize");
    typeInto(dialog->findChild<QLineEdit*>("ResizeWidthEdit"), "1600");
    // Escape closes the dialog without applying the typed 1600, so the width stays 800.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(session().ImageSurface.width(), 800);
  }

  void printWritesThePageThroughThePrintDialog() {
    testing::TempFolder folder;
    const QString pdf = QString::fromStdString((folder.path() / "page.pdf").string());
    // The host's printer is set to write a PDF file, so the print dialog answered with OK produces
    // a file the test can read.
    QPrinter& printer = program->host().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    {
      ModalAnswerer answers(pressOk);
      choose("FilePrint");
      QCOMPARE(answers.seen.size(), 1);
    }
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A PDF file starts with the bytes "%PDF-".
    QVERIFY(file.read(5) == "%PDF-");
    QVERIFY(file.size() > 10000);  // the picture is on the page
  }
};

VORLANE_UI_TEST(EditWindowTest);

#include "EditWindowTest.moc"
