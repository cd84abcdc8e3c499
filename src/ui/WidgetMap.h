#pragma once

#include <QObject>
#include <QString>

namespace vorlane::ui {

// A help for the end-to-end tests, off unless the environment variable VORLANE_WIDGET_MAP
// names a file. Then, a few times a second, the program replaces that file by a JSON map of
// what is on screen: each visible window (title, class, object name, X window id, modality),
// each visible widget (class, object name, text, check, screen rectangle), each item of a
// visible menu bar or menu (text, screen rectangle) and whether the busy cursor is on. It
// writes nothing else and reads nothing.
class WidgetMap : public QObject {
 public:
  static constexpr const char* kVariable = "VORLANE_WIDGET_MAP";
  // Starts the writer when the variable is set.
  static void startIfRequested(QObject* parent);

 private:
  WidgetMap(QString path, QObject* parent);
  void write();

  QString path_;
  qint64 sequence_ = 0;
};

}  // namespace vorlane::ui
