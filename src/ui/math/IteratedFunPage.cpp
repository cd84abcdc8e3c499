/*
 * Builds the Iterated Fun page top to bottom: a grid of three radio groups, two captioned edits,
 * and a right-aligned default Display button, with a final stretch that keeps everything at the
 * top. Each group's handler property is its own name plus "Click".
 */
#include "ui/math/IteratedFunPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/binding/ControlBinder.h"
#include "ui/widgets/ControlFactory.h"
#include "ui/widgets/RadioGroup.h"

namespace vorlane::ui {

IteratedFunPage::IteratedFunPage(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(3, 3, 3, 3);
  auto* groups = new QGridLayout;
  // Makes a radio group laid out in `columns` columns whose handler is its name plus "Click", so
  // "MGVRG" runs "MGVRGClick".
  auto group = [this](const char* name, int columns) {
    RadioGroup* g = makeRadioGroup(this, name, columns);
    g->setProperty(kHandlerProperty, QString(name) + "Click");
    return g;
  };
  // The first group spans both grid rows of column 0, while the other two stack in column 1 beside
  // it.
  groups->addWidget(group("MGIFRG", 2), 0, 0, 2, 1);
  groups->addWidget(group("MGVRG", 1), 0, 1);
  groups->addWidget(group("MGCirclesRG", 1), 1, 1);
  layout->addLayout(groups);

  auto* inputs = new QGridLayout;
  inputs->addWidget(makeLabel(this, "Apolliania [1..8]"), 0, 0);
  inputs->addWidget(makeEdit(this, "ApollianiaEdit"), 0, 1);
  inputs->addWidget(makeLabel(this, "Sierpinski"), 1, 0);
  inputs->addWidget(makeEdit(this, "SierpinskiEdit"), 1, 1);
  layout->addLayout(inputs);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  QPushButton* display = makeButton(this, "MGIFOK");
  display->setDefault(true);
  buttons->addWidget(display);
  layout->addLayout(buttons);
  layout->addStretch(1);
}

}  // namespace vorlane::ui
