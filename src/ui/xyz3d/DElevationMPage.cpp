/*
 * Lays out the elevation-model page from controls built by name: the file edit, the maximum,
 * minimum and interval edits with their captions, the colour and view radio groups, and a grid of
 * six buttons in two rows of three, with Run marked as the default.
 */
#include "ui/xyz3d/DElevationMPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Controls.h"
#include "elevation/Xyz3DPages.h"
#include "ui/widgets/ControlFactory.h"
#include "ui/widgets/RadioGroup.h"

namespace vorlane::ui {

DElevationMPage::DElevationMPage(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(3, 3, 3, 3);
  layout->addWidget(makeEdit(this, dem::kFileName));

  auto* levels = new QGridLayout;
  levels->setVerticalSpacing(0);
  int row = 0;
  for (const char* edit : {dem::kMaximum, dem::kMinimum, dem::kInterval}) {
    // The label text comes from the control definition's caption, so it matches whatever caption
    // that control has.
    levels->addWidget(makeLabel(this, QString::fromStdString(controlDef(edit).caption)), row, 0);
    // The row advances after each label and edit pair is placed.
    levels->addWidget(makeEdit(this, edit), row++, 1);
  }
  layout->addLayout(levels);

  auto* groups = new QHBoxLayout;
  groups->addWidget(makeRadioGroup(this, dem::kColours));
  groups->addWidget(makeRadioGroup(this, dem::kView));
  layout->addLayout(groups);

  auto* buttons = new QGridLayout;
  buttons->addWidget(makeButton(this, "ELoad"), 0, 0);
  buttons->addWidget(makeButton(this, "ESave"), 0, 1);
  buttons->addWidget(makeButton(this, "EMouse"), 0, 2);
  buttons->addWidget(makeButton(this, "EleRotate"), 1, 0);
  buttons->addWidget(makeButton(this, "EHelp"), 1, 1);
  QPushButton* run = makeButton(this, "EleRun");
  run->setDefault(true);
  buttons->addWidget(run, 1, 2);
  layout->addLayout(buttons);
  // The final stretch keeps the controls at the top when the page is taller than they need.
  layout->addStretch(1);
}

}  // namespace vorlane::ui
