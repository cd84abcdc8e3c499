#pragma once

#include <QDialog>

namespace vorlane::ui {

class ControlBinder;

// Asks for the text that the next click on the picture places. Shown without blocking, so
// that the picture can be clicked; closing it is its Cancel.
class TAnnotationForm : public QDialog {
  Q_OBJECT
 public:
  explicit TAnnotationForm(ControlBinder& binder);

 public slots:
  void reject() override;

 private:
  ControlBinder& binder_;
};

}  // namespace vorlane::ui
