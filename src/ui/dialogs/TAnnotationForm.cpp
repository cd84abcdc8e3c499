/*
 * Builds the annotation text dialog: one edit bound to the kAnnotationEdit control, two
 * instruction labels and a Cancel button. The binder connects these by name. reject routes every
 * way of closing through the same cancel handler.
 */
#include "ui/dialogs/TAnnotationForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "drawing/Annotation.h"
#include "ui/binding/ControlBinder.h"
#include "ui/widgets/ControlFactory.h"
#include "ui/widgets/Hint.h"

namespace vorlane::ui {

TAnnotationForm::TAnnotationForm(ControlBinder& binder) : binder_(binder) {
  setObjectName("AnnotationForm");
  setWindowTitle("Annotation Text");
  setHint(this, "Type text and then mouse location");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(makeEdit(this, kAnnotationEdit));
  layout->addWidget(new QLabel("then click the image to place text", this));
  layout->addWidget(new QLabel("or... press Cancel button", this));
  auto* cancel = makeButton(this, "AnnotationCancel", "AnnotationCancelClick");
  // Keeps Enter in the edit from pressing Cancel.
  cancel->setAutoDefault(false);
  layout->addWidget(cancel);
  binder.bind(this);
}

// Escape and the window's close box cancel as the Cancel button does.
void TAnnotationForm::reject() {
  // QDialog calls reject on Escape and on the close box. The run's false return, when no such
  // handler exists, is ignored, and the dialog closes either way.
  binder_.run("AnnotationCancelClick");
  QDialog::reject();
}

}  // namespace vorlane::ui
