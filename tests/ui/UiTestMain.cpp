// Runs every window test class; each class gets a fresh program (session and windows).
#include <QApplication>
#include <QTest>

#include "UiTestRegistry.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setFont(QFont("Sans Serif", 8));
  int failures = 0;
  for (auto& make : vorlane::uitest::testClasses()) {
    std::unique_ptr<QObject> test = make();
    failures += QTest::qExec(test.get(), argc, argv);
  }
  return failures == 0 ? 0 : 1;
}
