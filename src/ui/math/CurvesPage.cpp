/*
 * Builds the Curves page. A three-column grid holds six radio groups, each with the handler name
 * "<group>Click", and two of them span two grid rows. Below sits the nine-column MGCurvesRG group
 * beside the default display button.
 */
#include "ui/math/CurvesPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

#include "ui/binding/ControlBinder.h"
#include "ui/widgets/ControlFactory.h"
#include "ui/widgets/RadioGroup.h"

namespace vorlane::ui {

CurvesPage::CurvesPage(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(3, 3, 3, 3);
  auto* groups = new QGridLayout;
  // Each curve group's click clears the other five.
  for (auto [name, row, column, rows] : {std::tuple{"MGCCSRG", 0, 0, 2},
                                         {"MGCVKRG", 0, 1, 2},
                                         {"MGCPRG", 0, 2, 1},
                                         {"MGCHRG", 1, 2, 1},
                                         {"MGCSRG", 2, 0, 1},
                                         {"MGCDCRG", 2, 1, 1}}) {
    RadioGroup* group = makeRadioGroup(this, name);
    group->setProperty(kHandlerProperty, QString(name) + "Click");
    groups->addWidget(group, row, column, rows, 1);
  }
  layout->addLayout(groups);

  auto* bottom = new QHBoxLayout;
  // Stretch 1 lets the group take the width, while the button keeps its size and sits on the
  // bottom edge.
  bottom->addWidget(makeRadioGroup(this, "MGCurvesRG", 9), 1);
  QPushButton* display = makeButton(this, "MGCOK");
  display->setDefault(true);
  bottom->addWidget(display, 0, Qt::AlignBottom);
  layout->addLayout(bottom);
  layout->addStretch(1);
}

}  // namespace vorlane::ui
