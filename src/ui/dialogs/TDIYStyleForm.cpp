#include "ui/dialogs/TDIYStyleForm.h"

#include "ui/binding/ControlBinder.h"
#include "ui/widgets/Hint.h"

namespace vorlane::ui {

TDIYStyleForm::TDIYStyleForm(ControlBinder& binder) : QWidget(nullptr, Qt::Tool) {
  setObjectName("DIYStyleForm");
  setWindowTitle("Pen and Brush Styler");
  setHint(this, "Help Your Self");
  binder.bind(this);
  resize(260, 60);
  move(560, 460);
}

}  // namespace vorlane::ui
