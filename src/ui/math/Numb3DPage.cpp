/*
 * Builds the Numb 3D page: eleven header edits in four columns, a group box holding the level
 * up-down and thirteen coefficient edits in three columns, a row of four buttons, and the file
 * name edit.
 */
#include "ui/math/Numb3DPage.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/math/EditGrid.h"
#include "ui/widgets/ControlFactory.h"

namespace vorlane::ui {

Numb3DPage::Numb3DPage(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(3, 3, 3, 3);
  // Four columns over eleven edits give three rows, the last holding three edits.
  layout->addWidget(editGrid(this,
                             {"NFXScale", "NFYScale", "NFXOff", "NFYOff", "NFHorizon",
                              "NumbIterations", "NFAlpha", "NFBeta", "NFGamma", "NFPy", "NFQx"},
                             4));

  auto* maps = new QGroupBox("Arrays 0..3 = 4 levels", this);
  auto* mapsLayout = new QVBoxLayout(maps);
  // The arrows run "SelectNextNumbFunUp" and "SelectNextNumbFunDown", and the level shows in the
  // read-only NumbFunLevel edit.
  mapsLayout->addWidget(levelUpDown(maps, "NumbUpDown", "SelectNextNumbFun", "NumbFunLevel"));
  mapsLayout->addWidget(editGrid(
      maps,
      {"NFa", "NFb", "NFc", "NFd", "NFe", "NFf", "NFg", "NFh", "NFm", "NFn", "NFp", "NFq", "NFr"},
      3));
  layout->addWidget(maps);

  auto* buttons = new QHBoxLayout;
  for (const char* b : {"NFRun", "ClearHeaded", "NFOpen", "NFSave"})
    buttons->addWidget(makeButton(this, b));
  layout->addLayout(buttons);
  layout->addWidget(makeEdit(this, "NumbFileEdit"));
  layout->addStretch(1);
}

}  // namespace vorlane::ui
