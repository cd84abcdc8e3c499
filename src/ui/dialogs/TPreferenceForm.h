#pragma once

#include <QDialog>

namespace vorlane {
struct Session;
}

namespace vorlane::ui {

class ControlBinder;

// The preferences dialog: palette files, user colours, done signal, loaded program.
class TPreferenceForm : public QDialog {
  Q_OBJECT
 public:
  TPreferenceForm(Session& session, ControlBinder& binder);

 private:
  Session& session_;
};

}  // namespace vorlane::ui
