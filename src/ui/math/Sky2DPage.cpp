/*
 * Builds the Sky 2D page in the same shape as the Numb 3D one: six header edits in three columns,
 * a group box with the level up-down and seven coefficient edits, four buttons and the file name
 * edit.
 */
#include "ui/math/Sky2DPage.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/math/EditGrid.h"
#include "ui/widgets/ControlFactory.h"

namespace vorlane::ui {

Sky2DPage::Sky2DPage(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(3, 3, 3, 3);
  layout->addWidget(editGrid(
      this, {"SkyXScale", "SkyYScale", "SkyXOff", "SkyYOff", "SkyHorizon", "SkyIterations"}, 3));

  auto* maps = new QGroupBox("Arrays 0..3 = 4 levels", this);
  auto* mapsLayout = new QVBoxLayout(maps);
  // The arrows run "SelectNextSkyFunUp" and "SelectNextSkyFunDown"; the level shows in Edit33.
  mapsLayout->addWidget(levelUpDown(maps, "SkyUpDown", "SelectNextSkyFun", "Edit33"));
  // Seven edits in two columns make four rows, the last holding SkyP alone.
  mapsLayout->addWidget(
      editGrid(maps, {"SkyA", "SkyB", "SkyC", "SkyD", "SkyE", "SkyF", "SkyP"}, 2));
  layout->addWidget(maps);

  auto* buttons = new QHBoxLayout;
  for (const char* b : {"SkyShow", "SkyClear", "SkyLoader", "SkySaver"})
    buttons->addWidget(makeButton(this, b));
  layout->addLayout(buttons);
  layout->addWidget(makeEdit(this, "SkyNameEdit"));
  layout->addStretch(1);
}

}  // namespace vorlane::ui
