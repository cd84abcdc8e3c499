/*
 * Turns an F1 key press into a help page. The focused widget and then its parents are searched for
 * a help topic property, and the first one found is shown.
 */
#include "ui/ContextHelp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "ui/HelpViewer.h"

namespace vorlane::ui {

ContextHelp::ContextHelp(std::filesystem::path programFolder, QObject* parent)
    : QObject(parent), programFolder_(std::move(programFolder)) {}

bool ContextHelp::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
    return QObject::eventFilter(watched, event);
  for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
    const QVariant topic = w->property(kHelpTopicProperty);
    if (topic.isValid()) {
      showHelpTopic(programFolder_, topic.toInt());
      return true;
    }
  }
  // F1 is consumed even when no widget has a topic, and topic 0 opens.
  showHelpTopic(programFolder_, 0);
  return true;
}

}  // namespace vorlane::ui
