// Every handler a widget or menu item of the windows names is registered: either it runs, or it
// stands on the not-yet-built list. A misspelt name would otherwise leave its button silently
// disabled.
#include <QAction>
#include <QTest>
#include <QWidget>

#include "UiTestRegistry.h"
#include "core/Registry.h"
#include "core/Session.h"
#include "ui/ProgramWindows.h"
#include "ui/VorlaneApplication.h"
#include "ui/binding/ControlBinder.h"

using namespace vorlane;
using namespace vorlane::ui;

namespace {

// "Class/objectName -> handler" for every object under root that names a handler it does not
// find in the registry.
QStringList unknownHandlers(const Registry& registry, QWidget* root) {
  QStringList unknown;
  QList<QObject*> objects = root->findChildren<QObject*>();
  objects.append(root);
  for (const QObject* object : objects) {
    const QVariant handler = object->property(kHandlerProperty);
    if (!handler.isValid()) continue;
    const std::string name = handler.toString().toStdString();
    if (registry.handler(name) == nullptr) {
      unknown << QString("%1/%2 -> %3")
                     .arg(root->objectName(), object->objectName(), handler.toString());
    }
  }
  return unknown;
}

}  // namespace

class HandlerNamesTest : public QObject {
  Q_OBJECT

 private slots:
  void everyNamedHandlerIsRegistered() {
    VorlaneApplication program("vorlane");
    const Registry& registry = program.session().registry;
    QStringList unknown;
    int named = 0;
    for (QWidget* window : program.windows().all()) {
      unknown << unknownHandlers(registry, window);
      for (const QObject* object : window->findChildren<QObject*>()) {
        if (object->property(kHandlerProperty).isValid()) ++named;
      }
    }
    QVERIFY2(named > 100, "the windows' widgets should name their handlers");
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join('\n')));
  }
};

VORLANE_UI_TEST(HandlerNamesTest);
#include "HandlerNamesTest.moc"
