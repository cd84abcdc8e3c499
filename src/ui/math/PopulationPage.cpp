/*
 * Builds the Population page: the equation radio group, then one row with the r and d edits in a
 * two-column grid on the left and the default Display button pushed to the right by a stretch.
 */
#include "ui/math/PopulationPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets/ControlFactory.h"
#include "ui/widgets/RadioGroup.h"

namespace vorlane::ui {

PopulationPage::PopulationPage(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(3, 3, 3, 3);
  layout->addWidget(makeRadioGroup(this, "MGPRG"));

  auto* row = new QHBoxLayout;
  auto* inputs = new QGridLayout;
  inputs->addWidget(makeLabel(this, "r"), 0, 0);
  inputs->addWidget(makeEdit(this, "PopEdit1"), 0, 1);
  inputs->addWidget(makeLabel(this, "d"), 1, 0);
  inputs->addWidget(makeEdit(this, "PopEdit2"), 1, 1);
  row->addLayout(inputs);
  row->addStretch(1);
  QPushButton* display = makeButton(this, "MGPOK");
  display->setDefault(true);
  row->addWidget(display);
  layout->addLayout(row);
  // The trailing stretch keeps the controls at the top of a taller page.
  layout->addStretch(1);
}

}  // namespace vorlane::ui
