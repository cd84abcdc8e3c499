/*
 * Builds the modal bitmap-size dialog: two named edits plus Help, Cancel and OK buttons, each tied
 * to a handler by name, then binds the tree. The binder reference is kept so that closing the
 * dialog can still run the Cancel handler.
 */
#include "ui/dialogs/TResizeForm.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "mainwindow/ResizeCommand.h"
#include "ui/binding/ControlBinder.h"
#include "ui/widgets/ControlFactory.h"

namespace vorlane::ui {

TResizeForm::TResizeForm(ControlBinder& binder) : binder_(binder) {
  setObjectName("ResizeForm");
  setWindowTitle("Bitmap Dimensions");
  setModal(true);
  auto* form = new QFormLayout(this);
  form->addRow("&Width", makeEdit(this, kResizeWidthEdit));
  form->addRow("&Height", makeEdit(this, kResizeHeightEdit));
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(makeButton(this, "ResizeHelp", "ResizeHelpClick"), QDialogButtonBox::HelpRole);
  buttons->addButton(makeButton(this, "ResizeCancel", "ResizeCancelClick"),
                     QDialogButtonBox::RejectRole);
  QPushButton* ok = makeButton(this, "ResizeOK", "ResizeOKClick");
  // As the default button, OK is pressed by the Enter key.
  ok->setDefault(true);
  buttons->addButton(ok, QDialogButtonBox::AcceptRole);
  form->addRow(buttons);
  binder.bind(this);
}

// Escape and the close box are the Cancel button.
void TResizeForm::reject() {
  // The Cancel handler runs first, and only then does the dialog close.
  binder_.run("ResizeCancelClick");
  QDialog::reject();
}

}  // namespace vorlane::ui
