// The about box shows its values in their formats and opens its text files; the Tools menu
// starts exactly the program file it names, with no shell, or names the one it cannot find.
// (Message boxes show the engine's CR LF line breaks as plain new lines.)
#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <fstream>

#include "UiTestRegistry.h"
#include "UiTestSupport.h"
#include "core/Dispatch.h"
#include "core/Session.h"
#include "support/TestHost.h"
#include "ui/ProgramWindows.h"
#include "ui/VorlaneApplication.h"
#include "ui/dialogs/TAboutBox.h"
#include "ui/main/TMainForm.h"

using namespace vorlane;
using namespace vorlane::ui;
using namespace vorlane::uitest;

// Each slot gets a fresh application from init, and cleanup destroys it, so no state carries over
// between slots.
class AboutAndToolsTest : public QObject {
  Q_OBJECT
  std::unique_ptr<VorlaneApplication> program;
  Session& session() { return program->session(); }

 private slots:
  void init() { program = std::make_unique<VorlaneApplication>("vorlane"); }
  void cleanup() { program.reset(); }

  void aboutValuesAreFormatted() {
    const auto* about = static_cast<TAboutBox*>(program->windows().byClassName("TAboutBox"));
    QCOMPARE(about->valueOf("Version"), QString("3.0"));
    // Patterns for the formats: a build line such as "3.0.1  (Build 12)" with two spaces, memory
    // in comma groups such as "1,234 KB", and a load of at most three digits.
    const struct {
      const char* name;
      const char* pattern;
    } values[] = {
        {"BuildLine", R"(^\d+\.\d+\.\d+  \(Build \d+\)$)"},
        {"Memory", R"(^[1-9]\d{0,2}(,\d{3})* KB$)"},
        {"MemoryLoad", R"(^\d{1,3} %$)"},
        {"SystemVersion", R"(^\d+\.\d+$)"},
    };
    // A failing value is printed with the failure.
    for (const auto& v : values)
      QVERIFY2(QRegularExpression(v.pattern).match(about->valueOf(v.name)).hasMatch(),
               qPrintable(about->valueOf(v.name)));
  }

  void aboutTextFilesMissingAreNamedWithTheFolder() {
    testing::TempFolder folder;
    // The empty last component makes the folder end with a separator, and the message shows it
    // that way.
    session().state.shippedFolder = folder.path() / "";
    QWidget* about = program->windows().byClassName("TAboutBox");
    // Presses OK on each message box and records its text.
    ModalAnswerer answers(pressOk);
    QTest::mouseClick(about->findChild<QPushButton*>("AboutReadme"), Qt::LeftButton);
    QTest::mouseClick(about->findChild<QPushButton*>("AboutText"), Qt::LeftButton);
    const QString shown = QString::fromStdString((folder.path() / "").string());
    QCOMPARE(answers.seen, QStringList({"Readme.txt Files not found\n" + shown,
                                        "About.txt Files not found\n" + shown}));
  }

  void toolsMenuHoldsTheCompanionsAndTheLoadedProgram() {
    TMainForm* main = program->windows().main;
    for (const char* name : {"ToolGimp", "ToolXaos", "LoadedProgram"}) {
      // The companion tools and the loaded program must be present and enabled.
      QAction* item = actionNamed(main, name);
      QVERIFY2(item != nullptr && item->isEnabled(), name);
    }
    QAction* heading = actionNamed(main, "ToolExplorers");
    // The heading is shown but cannot be chosen.
    QVERIFY(heading != nullptr && !heading->isEnabled());
  }

  void aMissingProgramIsNamed() {
    // Space and semicolon stay part of the path and are named as given.
    session().state.LoadedProgramPath = "/no such/folder;ls/tool";
    ModalAnswerer answers(pressOk);
    actionNamed(program->windows().main, "LoadedProgram")->trigger();
    QCOMPARE(answers.seen, QStringList{"Program not found\n/no such/folder;ls/tool"});
  }

  // Every character a shell would act on is in the folder's and the file's name; the file
  // writes its working folder when it runs, and nothing else may run.
  void startsExactlyTheFileNamedInItsFolder() {
    testing::TempFolder base;
    // The folder's name holds semicolons, command substitutions, quotes and a pipe.
    const std::filesystem::path folder =
        base.path() / "two words;touch SHELL1 & $(touch SHELL2) `touch SHELL3` 'q' \"dq\" |x";
    std::filesystem::create_directory(folder);
    const std::filesystem::path tool = folder / "my tool;touch SHELL4 $HOME *";
    // The script writes its working folder to started.txt, a name relative to that folder.
    std::ofstream(tool) << "#!/bin/sh\npwd > started.txt\n";
    // owner_all includes execute, so the script can be started.
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    session().state.LoadedProgramPath = tool.string();
    actionNamed(program->windows().main, "LoadedProgram")->trigger();
    const QString marker = QString::fromStdString((folder / "started.txt").string());
    // The program runs on its own, so this waits up to 20 seconds for the marker to have content.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker) && QFile(marker).size() > 0, 20000);
    QFile started(marker);
    QVERIFY(started.open(QIODevice::ReadOnly));
    // The working folder must be the tool's own folder.
    QCOMPARE(QString::fromUtf8(started.readAll()).trimmed(),
             QString::fromStdString(folder.string()));
    // None of the trap files may exist where a shell could have created them.
    for (const auto& dir : {base.path(), folder, std::filesystem::current_path()})
      for (const char* trap : {"SHELL1", "SHELL2", "SHELL3", "SHELL4"})
        QVERIFY2(!std::filesystem::exists(dir / trap), trap);
  }
};

// Registers the suite with the UI test runner.
VORLANE_UI_TEST(AboutAndToolsTest);
#include "AboutAndToolsTest.moc"
