/*
 * Builds the Bumps page: the FractalRG radio group, one row of six captioned edits and one of
 * four, then a narrow rotator, the clear button and the default display button.
 */
#include "ui/math/BumpsPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Controls.h"
#include "ui/widgets/ControlFactory.h"
#include "ui/widgets/RadioGroup.h"

namespace vorlane::ui {

namespace {

// Label and edit side by side for each edit, `perRow` to a row.
QGridLayout* editGrid(QWidget* page, std::initializer_list<const char*> edits, int perRow) {
  // Captions come from each control's description, not from the edit names.
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(3);
  int k = 0;
  for (const char* name : edits) {
    // Labels take even columns and edits the odd ones. For example, with perRow 4 the fourth edit
    // (k=3) lands in row 0 with its label at column 6 and the edit at column 7.
    const int row = k / perRow, column = (k % perRow) * 2;
    grid->addWidget(makeLabel(page, QString::fromStdString(controlDef(name).caption)), row, column,
                    Qt::AlignRight);
    QLineEdit* edit = makeEdit(page, name);
    // Edits are capped at 60 pixels, so the labels keep their room.
    edit->setMaximumWidth(60);
    grid->addWidget(edit, row, column + 1);
    ++k;
  }
  return grid;
}

}  // namespace

BumpsPage::BumpsPage(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(3, 3, 3, 3);
  layout->addWidget(makeRadioGroup(this, "FractalRG", 1));
  layout->addLayout(
      editGrid(this, {"FrEdit", "FdEdit", "FgEdit", "FhEdit", "FiEdit", "FkEdit"}, 6));
  layout->addLayout(editGrid(this, {"FXEdit", "FYEdit", "FZxEdit", "FZyEdit"}, 4));

  auto* buttons = new QHBoxLayout;
  QPushButton* rotator = makeButton(this, "FRotate");
  // The rotator is held to 30 pixels wide.
  rotator->setMaximumWidth(30);
  buttons->addWidget(rotator);
  buttons->addWidget(makeButton(this, "FClear"));
  buttons->addStretch(1);
  QPushButton* display = makeButton(this, "FOK");
  display->setDefault(true);
  buttons->addWidget(display);
  layout->addLayout(buttons);
  layout->addStretch(1);
}

}  // namespace vorlane::ui
