// Runs every window test class; each class gets a fresh program (session and windows).
// VORLANE_UI_TEST=ClassA,ClassB runs only the classes named.
#include <QApplication>
#include <QTest>

#include "UiTestRegistry.h"

namespace {

bool selected(const QObject& test, const QStringList& only) {
  return only.isEmpty() || only.contains(QString(test.metaObject()->className()));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A dialog that nobody answers aborts the run after a minute rather than five.
  if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
    qputenv("QTEST_FUNCTION_TIMEOUT", "60000");
  QApplication app(argc, argv);
  QApplication::setFont(QFont("Sans Serif", 8));
  const QStringList only = qEnvironmentVariable("VORLANE_UI_TEST").split(',', Qt::SkipEmptyParts);
  int failures = 0;
  QStringList ran;
  for (auto& make : vorlane::uitest::testClasses()) {
    std::unique_ptr<QObject> test = make();
    if (!selected(*test, only)) continue;
    ran << test->metaObject()->className();
    failures += QTest::qExec(test.get(), argc, argv);
  }
  for (const QString& name : only) {
    if (ran.contains(name)) continue;
    qCritical("No window test class %s", qPrintable(name));
    ++failures;
  }
  return failures == 0 ? 0 : 1;
}
