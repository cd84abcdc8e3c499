/*
 * Builds the Turtles page from helper rows stacked top to bottom: the rule grid, the five-column
 * iteration radio group, the place edits, the computed length row and the file row. Captions come
 * from the control registry through captionOf, so a name missing there throws std::out_of_range
 * from controlDef. The rule number edit is read-only, and the two arrows beside it run its
 * handlers.
 */
#include "ui/math/TurtlesPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Controls.h"
#include "ui/binding/ControlBinder.h"
#include "ui/widgets/ControlFactory.h"
#include "ui/widgets/Hint.h"
#include "ui/widgets/RadioGroup.h"

namespace vorlane::ui {

namespace {

QString captionOf(const char* control) {
  return QString::fromStdString(controlDef(control).caption);
}

QLineEdit* readOnlyEdit(QWidget* parent, const char* name) {
  QLineEdit* edit = makeEdit(parent, name);
  edit->setReadOnly(true);
  return edit;
}

// One arrow of the rule up-down, running its handler.
QToolButton* arrow(QWidget* parent, const char* name, Qt::ArrowType type) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setArrowType(type);
  // The handler is the arrow's name plus "Click", for example "TurtleUpDownNextClick"; both arrows
  // share the TurtleUpDown hint.
  button->setProperty(kHandlerProperty, QString(name) + "Click");
  setHint(button, QString::fromStdString(controlDef("TurtleUpDown").hint));
  return button;
}

// The number of the rule shown, which only the up-down changes.
QWidget* ruleNumber(QWidget* parent) {
  auto* box = new QWidget(parent);
  // The box carries the up-down's control name, while the edit inside keeps the name TPruleEdit.
  box->setObjectName("TurtleUpDown");
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  QLineEdit* number = readOnlyEdit(box, "TPruleEdit");
  number->setMaximumWidth(40);
  row->addWidget(number);
  row->addWidget(arrow(box, "TurtleUpDownNext", Qt::UpArrow));
  row->addWidget(arrow(box, "TurtleUpDownPrev", Qt::DownArrow));
  row->addStretch(1);
  return box;
}

// Rows 0 to 2 hold the TAxiomEdit, TKanEdit and TProjEdit edits spanning columns 1 to 3; row 3
// holds the rule number box; row 4 puts a single caption, TPIEdit's, before the three angle edits
// in columns 1, 2 and 3.
QGridLayout* ruleRows(QWidget* page) {
  auto* grid = new QGridLayout;
  int row = 0;
  for (const char* edit : {"TAxiomEdit", "TKanEdit", "TProjEdit"}) {
    grid->addWidget(makeLabel(page, captionOf(edit)), row, 0);
    grid->addWidget(makeEdit(page, edit), row++, 1, 1, 3);
  }
  grid->addWidget(makeLabel(page, captionOf("TPruleEdit")), row, 0);
  grid->addWidget(ruleNumber(page), row++, 1, 1, 3);
  grid->addWidget(makeLabel(page, captionOf("TPIEdit")), row, 0);
  int column = 1;
  for (const char* edit : {"TPIEdit", "TCircledEdit", "TDegreeEdit"})
    grid->addWidget(makeEdit(page, edit), row, column++);
  return grid;
}

QHBoxLayout* placeRow(QWidget* page) {
  auto* row = new QHBoxLayout;
  for (const char* edit : {"TXMinEdit", "TYMinEdit", "TZxmaxEdit", "TZymaxEdit"}) {
    row->addWidget(makeLabel(page, captionOf(edit)));
    row->addWidget(makeEdit(page, edit));
  }
  return row;
}

QHBoxLayout* lengthRow(QWidget* page) {
  auto* row = new QHBoxLayout;
  row->addWidget(makeLabel(page, "Computed\nString Length"));
  // The read-only length edit gets twice the spare width that DOfLevelEdit gets.
  row->addWidget(readOnlyEdit(page, "TStrLenEdit"), 2);
  row->addWidget(makeLabel(page, captionOf("DOfLevelEdit")));
  row->addWidget(makeEdit(page, "DOfLevelEdit"), 1);
  return row;
}

QHBoxLayout* fileRow(QWidget* page) {
  auto* row = new QHBoxLayout;
  // The file edit comes first and stretches; the buttons follow it, ending with the default
  // TurtleOK.
  row->addWidget(makeEdit(page, "TurtleFileEdit"), 1);
  for (const char* button : {"TFileOpen", "TFileSave", "TClearBtn"})
    row->addWidget(makeButton(page, button));
  QPushButton* display = makeButton(page, "TurtleOK");
  display->setDefault(true);
  row->addWidget(display);
  return row;
}

}  // namespace

TurtlesPage::TurtlesPage(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(3, 3, 3, 3);
  layout->addLayout(ruleRows(this));
  layout->addWidget(makeRadioGroup(this, "TurtleRG", 5));
  layout->addLayout(placeRow(this));
  layout->addLayout(lengthRow(this));
  layout->addLayout(fileRow(this));
  layout->addStretch(1);
}

}  // namespace vorlane::ui
