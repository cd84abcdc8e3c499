#include "ui/dialogs/TResizeForm.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "ui/widgets/Hint.h"

namespace vorlane::ui {

TResizeForm::TResizeForm() {
  setObjectName("ResizeForm");
  setWindowTitle("Bitmap Dimensions");
  setModal(true);
  auto* form = new QFormLayout(this);
  auto* width = new QLineEdit(this);
  width->setObjectName("WidthEdit");
  auto* height = new QLineEdit(this);
  height->setObjectName("HeightEdit");
  form->addRow("&Width", width);
  form->addRow("&Height", height);
  auto* buttons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  setHint(buttons->button(QDialogButtonBox::Cancel), "forget this");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
}

}  // namespace vorlane::ui
