// The help viewer over the guide that ships with the program: every help context a window
// carries has a topic, topics open at their number, links and history work, and the search
// lists what it finds.
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <set>

#include "UiTestRegistry.h"
#include "UiTestSupport.h"
#include "core/Dispatch.h"
#include "core/HelpTopics.h"
#include "core/Session.h"
#include "ui/ContextHelp.h"
#include "ui/HelpViewer.h"
#include "ui/ProgramWindows.h"
#include "ui/VorlaneApplication.h"
#include "ui/main/TMainForm.h"

using namespace vorlane;
using namespace vorlane::ui;
using namespace vorlane::uitest;

namespace {

// Build-time resource folder holding the shipped help file and its pictures; every test reads its
// topics from here.
const std::filesystem::path kResources = VORLANE_RESOURCE_DIR;

// Collects the titles of the search result list in row order, so a test can check which topics
// were found by title.
QStringList listed(const QListWidget* list) {
  QStringList titles;
  for (int i = 0; i < list->count(); ++i) titles << list->item(i)->text();
  return titles;
}

}  // namespace

class HelpViewerTest : public QObject {
  Q_OBJECT
  std::unique_ptr<VorlaneApplication> program;
  // Read when the test object is built, so every test compares against the same parsed topic list;
  // its size is also the row count expected from an empty search.
  std::vector<HelpTopic> guide = readHelpTopics(kResources / kHelpFileName);

 private slots:
  void init() {
    program = std::make_unique<VorlaneApplication>("vorlane");
    // Appending an empty element leaves a trailing separator, the form the folder takes in
    // aMissingHelpFileIsNamed, where the message shows the file name joined straight onto the
    // folder.
    program->session().state.shippedFolder = kResources / "";
  }
  void cleanup() {
    // The help window comes from helpWindow() rather than from program, so it is hidden before the
    // program goes, and each test starts with it closed.
    helpWindow().hide();
    program.reset();
  }

  void everyContextOfTheWindowsHasATopic() {
    // A set, so a topic named by many widgets is looked up once.
    std::set<int> contexts;
    for (QWidget* window : program->windows().all()) {
      QList<QWidget*> widgets = window->findChildren<QWidget*>();
      widgets << window;
      for (QWidget* w : widgets)
        if (const QVariant topic = w->property(kHelpTopicProperty); topic.isValid())
          contexts.insert(topic.toInt());
    }
    // Guards against the property being set on almost nothing, which would let the lookup loop
    // below pass with little checked.
    QVERIFY(contexts.size() > 20);
    for (int context : contexts)
      QVERIFY2(findHelpTopic(guide, context) != nullptr, qPrintable(QString::number(context)));
  }

  void helpButtonsOpenTheirTopicWithItsPictures() {
    QVERIFY(runHandler(program->session(), "MGAHelpClick"));
    HelpWindow& help = helpWindow();
    QVERIFY(help.isVisible());
    QCOMPARE(help.currentTopic(), 2100);
    QVERIFY(help.browser()->toPlainText().startsWith("Attractors"));
    const QVariant picture =
        help.browser()->document()->resource(QTextDocument::ImageResource, QUrl("help/lorenz.png"));
    QVERIFY(picture.isValid());
  }

  void linksBackAndForward() {
    showHelpTopic(kResources, 0);
    HelpWindow& help = helpWindow();
    // Links name topics as "#topicN"; a click on one opens topic N.
    emit help.browser()->anchorClicked(QUrl("#topic20"));
    QCOMPARE(help.currentTopic(), 20);
    emit help.browser()->anchorClicked(QUrl("#topic400"));
    QCOMPARE(help.currentTopic(), 400);
    const auto button = [&help](const QString& caption) {
      for (QPushButton* b : help.findChildren<QPushButton*>())
        if (b->text() == caption) return b;
      return static_cast<QPushButton*>(nullptr);
    };
    // History so far is 0, 20, 400; Contents adds 0, so two Backs step from 0 to 400 to 20, and
    // Forward returns to 400.
    QTest::mouseClick(button("&Contents"), Qt::LeftButton);
    QCOMPARE(help.currentTopic(), 0);
    QTest::mouseClick(button("&Back"), Qt::LeftButton);
    QTest::mouseClick(button("&Back"), Qt::LeftButton);
    QCOMPARE(help.currentTopic(), 20);
    QTest::mouseClick(button("&Forward"), Qt::LeftButton);
    QCOMPARE(help.currentTopic(), 400);
    QTest::mouseClick(button("&How to Use Help"), Qt::LeftButton);
    QCOMPARE(help.currentTopic(), kHowToUseHelpTopic);
    showHelpTopic(kResources, 123456);  // no such topic: the contents
    QCOMPARE(help.currentTopic(), 0);
  }

  void searchStartsEmptyAndFindsWordsOfTheText() {
    HelpWindow& help = helpWindow();
    help.searchEdit()->setText("something");
    // Before the search edit is checked, the handler has emptied it and listed every topic, one
    // row per guide entry.
    QVERIFY(runHandler(program->session(), "HelpSearchClick"));
    QVERIFY(help.isVisible());
    QCOMPARE(help.searchEdit()->text(), QString());
    QCOMPARE(help.foundList()->count(), static_cast<int>(guide.size()));
    typeInto(help.searchEdit(), "landscape");
    QVERIFY(listed(help.foundList()).contains("Mtns"));
    QVERIFY(!listed(help.foundList()).contains("Attractors"));
    typeInto(help.searchEdit(), "no such word anywhere");
    QCOMPARE(help.foundList()->count(), 0);
    typeInto(help.searchEdit(), "boxer");
    // Choosing a row in the found list shows that topic's text in the browser.
    help.foundList()->setCurrentRow(0);
    QVERIFY(help.browser()->toPlainText().contains("Boxer"));
  }

  void howToUseHelpHasItsTopic() {
    QAction* item = actionNamed(program->windows().main, "HelpHowToUse");
    QVERIFY(item != nullptr && item->isEnabled());
    item->trigger();
    QCOMPARE(helpWindow().currentTopic(), kHowToUseHelpTopic);
  }

  void aMissingHelpFileIsNamed() {
    program->session().state.shippedFolder = "/nonexistent/";
    ModalAnswerer answers(pressOk);
    QVERIFY(runHandler(program->session(), "HelpContentsClick"));
    // The only dialog raised names the help file's full path after a line break.
    QCOMPARE(answers.seen, QStringList{"Help file not found:\n/nonexistent/FRACTAL.HLP"});
  }
};

VORLANE_UI_TEST(HelpViewerTest);
#include "HelpViewerTest.moc"
