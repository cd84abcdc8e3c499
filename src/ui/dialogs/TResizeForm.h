#pragma once

#include <QDialog>

namespace vorlane::ui {

class ControlBinder;

// Asks for the picture's new width (the height follows at 4 : 3). Modal; its buttons run the
// engine's handlers, which close it.
class TResizeForm : public QDialog {
  Q_OBJECT
 public:
  explicit TResizeForm(ControlBinder& binder);

 public slots:
  void reject() override;

 private:
  ControlBinder& binder_;
};

}  // namespace vorlane::ui
