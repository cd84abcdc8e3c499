/*
 * Builds a modal "JPEG file parameters" dialog: four named combo boxes that each start at their
 * first entry, and two named check boxes. The standard OK and Cancel buttons are wired to accept
 * and reject. incrementalDisplay reports the incremental check box, the one widget the dialog
 * keeps a pointer to.
 */
#include "ui/dialogs/TJPEGForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vorlane::ui {

namespace {

QComboBox* choices(QWidget* parent, const char* name, const QStringList& items) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->addItems(items);
  // Picks the first entry, e.g. "1:1" for the scale and "24 bit" for the pixel format.
  box->setCurrentIndex(0);
  return box;
}

}  // namespace

TJPEGForm::TJPEGForm() {
  setObjectName("JPEGForm");
  setWindowTitle("JPEG file parameters");
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("\"this software is based in part on the work", this));
  layout->addWidget(new QLabel("of the Independent JPEG Group\"", this));
  auto* form = new QFormLayout;
  form->addRow("Scale", choices(this, "ScaleCombo", {"1:1", "1:2", "1:4", "1:8"}));
  form->addRow("Pixel Format", choices(this, "PixelFormatCombo", {"24 bit", "8 bit"}));
  form->addRow("Color space", choices(this, "ColorSpaceCombo", {"RGB", "Grayscale"}));
  form->addRow("Performance", choices(this, "PerformanceCombo", {"Quality", "Speed"}));
  layout->addLayout(form);
  auto* progressive = new QCheckBox("Progressive JPEG", this);
  progressive->setObjectName("ProgressiveCheck");
  layout->addWidget(progressive);
  // Kept in a member so incrementalDisplay can read it without a lookup.
  incremental_ = new QCheckBox("Incremental Display", this);
  incremental_->setObjectName("IncrementalCheck");
  layout->addWidget(incremental_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

bool TJPEGForm::incrementalDisplay() const {
  // Reads the box as it stands now, whether or not the dialog was accepted.
  return incremental_->isChecked();
}

}  // namespace vorlane::ui
