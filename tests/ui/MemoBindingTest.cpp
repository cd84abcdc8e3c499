// A memo bound to its widget: an append adds only the new lines to the widget, so thousands
// of appends cost what their own text costs, however long the memo has grown; typing and
// replacing the lines still reach the other side.
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "UiTestRegistry.h"
#include "UiTestSupport.h"
#include "core/Session.h"
#include "ui/ProgramWindows.h"
#include "ui/VorlaneApplication.h"
#include "ui/math/TMathForm.h"

using namespace vorlane;
using namespace vorlane::ui;
using namespace vorlane::uitest;

class MemoBindingTest : public QObject {
  Q_OBJECT
  std::unique_ptr<VorlaneApplication> program;

  Session& session() { return program->session(); }
  QPlainTextEdit* memo() { return program->windows().math->findChild<QPlainTextEdit*>("DIYMemo"); }

 private slots:
  void init() {
    program = std::make_unique<VorlaneApplication>("vorlane");
    program->windows().math->show();
    session().controls.setLines("DIYMemo", {"Vista List"});  // a set-up vista list
  }
  void cleanup() { program.reset(); }

  void appendsWriteOnlyTheNewLines() {
    QCOMPARE(memo()->toPlainText(), QString("Vista List"));
    long long added = 0, removed = 0;
    connect(memo()->document(), &QTextDocument::contentsChange, [&](int, int gone, int come) {
      removed += gone;
      added += come;
    });
    constexpr int kLines = 20000;
    long long text = 0;
    for (int i = 0; i < kLines; ++i) {
      const std::string line = "lambda: " + std::to_string(i);
      session().controls.appendLine("DIYMemo", line);
      text += static_cast<long long>(line.size()) + 1;  // and the line break before it
    }
    QCOMPARE(removed, 0LL);
    QCOMPARE(added, text);
    QCOMPARE(memo()->blockCount(), kLines + 1);
    QCOMPARE(memo()->document()->lastBlock().text(), QString("lambda: 19999"));
    QCOMPARE(session().controls.lines("DIYMemo").size(), std::size_t{kLines + 1});
  }

  void typingReplacingAndAppendingAgree() {
    memo()->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo(), "!");
    QCOMPARE(session().controls.lines("DIYMemo"), std::vector<std::string>{"Vista List!"});
    session().controls.setLines("DIYMemo", {""});
    QCOMPARE(memo()->toPlainText(), QString(""));
    session().controls.appendLine("DIYMemo", "after an empty line");
    QCOMPARE(memo()->toPlainText(), QString("\nafter an empty line"));
    session().controls.setLines("DIYMemo", {});
    session().controls.appendLine("DIYMemo", "first");
    session().controls.appendLine("DIYMemo", "second");
    QCOMPARE(memo()->toPlainText(), QString("first\nsecond"));
    QTest::keyClicks(memo(), "?");
    QCOMPARE(session().controls.lines("DIYMemo"), (std::vector<std::string>{"first", "second?"}));
  }
};

VORLANE_UI_TEST(MemoBindingTest);

#include "MemoBindingTest.moc"
