// The Population page driven through its widgets: the Feigenbaum search writes its reports to
// the DI&Y page's memo while the windows stay responsive, and a click on the picture stops
// it; the Input entries take the typed r and d.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "UiTestRegistry.h"
#include "UiTestSupport.h"
#include "core/Session.h"
#include "ui/ProgramWindows.h"
#include "ui/VorlaneApplication.h"
#include "ui/main/TMainForm.h"
#include "ui/math/TMathForm.h"
#include "ui/widgets/PictureView.h"

using namespace vorlane;
using namespace vorlane::ui;
using namespace vorlane::uitest;

namespace {

QString joined(const std::vector<std::string>& lines) {
  QStringList list;
  for (const std::string& line : lines) list << QString::fromStdString(line);
  return list.join('\n');
}

}  // namespace

class PopulationPageTest : public QObject {
  Q_OBJECT
  std::unique_ptr<VorlaneApplication> program;

  Session& session() { return program->session(); }
  TMathForm* window() { return program->windows().math; }
  TMainForm* main() { return program->windows().main; }
  void display() { QTest::mouseClick(window()->findChild<QPushButton*>("MGPOK"), Qt::LeftButton); }

 private slots:
  void init() {
    program = std::make_unique<VorlaneApplication>("vorlane");
    main()->show();
    window()->show();
    QTest::mouseClick(window()->findChild<QAbstractButton*>("PopulationTab"), Qt::LeftButton);
    program->session().controls.setLines("DIYMemo", {"Vista List"});  // a set-up vista list
  }
  void cleanup() { program.reset(); }

  void feigenbaumSearchReportsToTheMemoUntilThePictureIsClicked() {
    clickRadioItem(window(), "MGPRG", 3);
    const std::vector<std::string>& lines = session().controls.lines("DIYMemo");
    RunWatchdog watchdog(session(), 60000);
    QTimer poll;
    bool clicked = false;
    connect(&poll, &QTimer::timeout, [&] {
      if (clicked || lines.size() < 200) return;
      clicked = true;
      QTest::mouseClick(main()->picture(), Qt::LeftButton);
    });
    poll.start(2);
    display();
    QVERIFY(!watchdog.fired());
    QVERIFY(clicked);
    QVERIFY(lines.size() >= 200);  // the click may come within the 200th line's report
    QVERIFY(lines.size() < 1000);  // the search tests well over a thousand rates in all
    QCOMPARE(QString::fromStdString(lines.front()), QString("Vista List"));
    QVERIFY(QString::fromStdString(lines.back()).startsWith("lambda: "));
    QCOMPARE(main()->hiddenFX()->text(), QString::fromStdString(lines.back()));
    QCOMPARE(window()->findChild<QPlainTextEdit*>("DIYMemo")->toPlainText(), joined(lines));
  }

  void inputEntryTakesTheTypedRateAndStep() {
    usePictureSize(session(), 640, 480);
    typeInto(window()->findChild<QLineEdit*>("PopEdit1"), "3.9");
    typeInto(window()->findChild<QLineEdit*>("PopEdit2"), "0.0001");
    clickRadioItem(window(), "MGPRG", 2);
    display();
    QCOMPARE(main()->hiddenFX()->text(), QString("Rate:  3.96400"));
  }
};

VORLANE_UI_TEST(PopulationPageTest);

#include "PopulationPageTest.moc"
