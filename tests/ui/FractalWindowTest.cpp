// The Fractals window's Mandelbrot page driven through its widgets: a run from the real button
// writes its files and refreshes the page, a key pressed in the window during a run stops it,
// and the "Make 3D Elevations" toggle lights its panel.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>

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

using namespace vorlane;
using namespace vorlane::ui;
using namespace vorlane::uitest;

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;

std::vector<std::uint8_t> fileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

class FractalWindowTest : public QObject {
  Q_OBJECT
  std::unique_ptr<VorlaneApplication> program;
  std::unique_ptr<ModalAnswerer> unexpectedDialogs;

  Session& session() { return program->session(); }
  TFractalForm* window() { return program->windows().fractal; }
  template <typename T>
  T* child(const char* name) {
    T* widget = window()->findChild<T*>(name);
    if (widget == nullptr) qFatal("no widget %s", name);
    return widget;
  }
  QStringList memoLines() { return child<QPlainTextEdit>("Memo1")->toPlainText().split('\n'); }

  void runMandelbrotFromGenerateBase() {
    clickRadioItem(window(), "FMSetRG", 0);
    QCOMPARE(session().controls.index("FMSetRG"), 0);
    QTest::mouseClick(child<QPushButton>("MandelbrotSets"), Qt::LeftButton);
  }

  // Presses a key in the Fractals window while the run processes the events of the column at
  // which the progress bar first shows `percent`.
  void pressKeyAtProgress(int percent) {
    QProgressBar* progress = program->windows().main->progressBar();
    auto pressed = std::make_shared<bool>(false);
    connect(progress, &QProgressBar::valueChanged, this, [this, percent, pressed](int value) {
      if (*pressed || value < percent) return;
      *pressed = true;
      QTimer::singleShot(0, window(), [this] { QTest::keyClick(window(), Qt::Key_A); });
    });
  }

 private slots:
  void init() {
    program = std::make_unique<VorlaneApplication>("vorlane");
    program->windows().main->show();
    window()->show();
    usePictureSize(session(), kWidth, kHeight);
    unexpectedDialogs = std::make_unique<ModalAnswerer>(reject);
  }
  void cleanup() {
    const QStringList seen = unexpectedDialogs->seen;
    unexpectedDialogs.reset();
    program.reset();
    QCOMPARE(seen, QStringList());
  }

  void generateBaseWritesPictureAndRecordAndShowsItsPlaneWindow() {
    testing::TempFolder folder;
    runMandelbrotFromGenerateBase();
    QVERIFY(fs::exists(folder.path() / "F_MANSET000.BMP"));
    QVERIFY(fs::exists(folder.path() / "F_MANSET000.RCD"));
    QCOMPARE(session().state.ImageFileName, "F_MANSET000.BMP");

    const QString fxMax = child<QLineEdit>("FMFXMaxEdit")->text();
    QCOMPARE(fxMax.size(), 24);
    QVERIFY(fxMax.startsWith("  1.6000000000000000"));
    QCOMPARE(fxMax, QString::fromStdString(formatCoordinate(session().state.FXMax)));
    QVERIFY(child<QLineEdit>("FMFXMinEdit")->text().startsWith(" -1.6000000000000000"));

    // The record is written (and reported) before the run's own report, which therefore
    // carries the record writer's label too.
    const QStringList lines = memoLines();
    QCOMPARE(lines.count("File Write Caller"), 2);
    QVERIFY(lines.contains("F_MANSET000.BMP"));
    QVERIFY(lines.contains(fxMax));
    QVERIFY(program->windows().main->progressBar()->isHidden());
  }

  void keyInTheWindowStopsTheRunAndLeavesATempRecord() {
    testing::TempFolder folder;
    pressKeyAtProgress(1);  // column 1
    runMandelbrotFromGenerateBase();

    const Session& s = session();
    QCOMPARE(s.state.FractalResumeColumn, 2);
    QVERIFY(fs::exists(folder.path() / "F_MANSET000.TMP"));
    QVERIFY(!fs::exists(folder.path() / "F_MANSET000.RCD"));
    std::string problem;
    const auto record =
        decodeFractalRecord(fileBytes(folder.path() / "F_MANSET000.TMP"), kWidth, problem);
    QVERIFY2(record.has_value(), problem.c_str());
    QCOMPARE(record->FractalResumeColumn, 2);

    // The stopped picture keeps the columns computed before the stop; the rest is the
    // background the run started from.
    Raster saved;
    QVERIFY(readBmp(folder.path() / "F_MANSET000.BMP", saved).ok);
    QCOMPARE(saved.width(), kWidth);
    for (int y = 0; y < saved.height(); ++y)
      for (int x = 2; x < saved.width(); ++x) QCOMPARE(saved.at(x, y), s.state.BackgroundColor);
    QVERIFY(program->windows().main->progressBar()->isHidden());
  }

  // Seen by no column check, a key in the last column lets the run finish unsaved; its report
  // then carries the generator's own label.
  void keyInTheLastColumnFinishesWithoutSaving() {
    testing::TempFolder folder;
    pressKeyAtProgress(100);
    runMandelbrotFromGenerateBase();
    QVERIFY(fs::is_empty(folder.path()));
    QCOMPARE(memoLines().count("MandelBrot Caller"), 1);
    QCOMPARE(memoLines().count("File Write Caller"), 0);
    QCOMPARE(child<QLineEdit>("FMEdit")->text(), QString("64"));
  }

  void elevationToggleLightsItsPanel() {
    auto* toggle = child<QPushButton>("MandelbrotSets3D");
    QWidget* panel = child<QWidget>("Mandel3DPanel");
    const QColor off = panel->palette().color(panel->backgroundRole());
    for (bool on : {true, false}) {
      QTest::mouseClick(toggle, Qt::LeftButton);
      QCOMPARE(toggle->isChecked(), on);
      QCOMPARE(session().controls.checked("MandelbrotSets3D"), on);
      QCOMPARE(session().controls.checked("Mandel3DPanel"), on);
      const QColor shown = panel->palette().color(panel->backgroundRole());
      QVERIFY2((shown != off) == on, qPrintable(shown.name()));
    }
  }
};

VORLANE_UI_TEST(FractalWindowTest);

#include "FractalWindowTest.moc"
