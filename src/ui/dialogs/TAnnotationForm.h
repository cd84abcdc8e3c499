#pragma once

#include <QDialog>

namespace vorlane::ui {

class ControlBinder;

// Asks for the text that the next click on the picture places.
class TAnnotationForm : public QDialog {
  Q_OBJECT
 public:
  explicit TAnnotationForm(ControlBinder& binder);
};

}  // namespace vorlane::ui
