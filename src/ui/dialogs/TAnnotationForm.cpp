#include "ui/dialogs/TAnnotationForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/binding/ControlBinder.h"
#include "ui/widgets/Hint.h"

namespace vorlane::ui {

TAnnotationForm::TAnnotationForm(ControlBinder& binder) {
  setObjectName("AnnotationForm");
  setWindowTitle("Annotation Text");
  setHint(this, "Type text and then mouse location");
  auto* layout = new QVBoxLayout(this);
  auto* edit = new QLineEdit("Mouse into and type here", this);
  edit->setObjectName("AnnotationEdit");
  layout->addWidget(edit);
  layout->addWidget(new QLabel("then click the image to place text", this));
  layout->addWidget(new QLabel("or... press Cancel button", this));
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("AnnotationCancel");
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
  layout->addWidget(cancel);
  binder.bind(this);
}

}  // namespace vorlane::ui
