/*
 * Builds the Attractors page. At the top is a grid of four radio groups, each given the handler
 * name "<group>Click". Below it are three parameter rows of labelled edits, whose names are built
 * from a prefix and a 1-based index. Under these sit the caption labels and MGAOK as the default
 * Display button.
 */
#include "ui/math/AttractorsPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

#include "ui/binding/ControlBinder.h"
#include "ui/widgets/ControlFactory.h"
#include "ui/widgets/RadioGroup.h"

namespace vorlane::ui {

namespace {

// One row of parameters: its title, the edit name prefix, the column labels and which edit is
// highlighted.
struct ParameterRow {
  const char* title;
  const char* prefix;
  std::vector<const char*> labels;
  // A value that matches no index, such as -1 for Henon Range, highlights no edit.
  int fixedAcrossViews;  // the edit shown on aqua: its value stays the same in every view
};

// Each parameter row takes two grid rows: labels in row*2 and the title with the edits in row*2+1,
// with edits from column 1. For example, row 1 puts its labels in grid row 2 and edits k2Edit1 to
// k2Edit5 in grid row 3.
void addParameterRow(QGridLayout* grid, QWidget* page, int row, const ParameterRow& p) {
  grid->addWidget(makeLabel(page, p.title), row * 2 + 1, 0);
  for (int i = 0; i < static_cast<int>(p.labels.size()); ++i) {
    grid->addWidget(makeLabel(page, p.labels[i]), row * 2, i + 1);
    QLineEdit* edit = makeEdit(page, QString("%1%2").arg(p.prefix).arg(i + 1));
    if (i == p.fixedAcrossViews) edit->setStyleSheet("QLineEdit { background: aqua; }");
    grid->addWidget(edit, row * 2 + 1, i + 1);
  }
}

}  // namespace

AttractorsPage::AttractorsPage(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(3, 3, 3, 3);
  auto* groups = new QGridLayout;
  // Each tuple is the group name, grid row, grid column and the column count passed to
  // makeRadioGroup; only MGACRG is laid out in two columns.
  for (auto [name, row, column, columns] : {std::tuple{"MGARG", 0, 0, 1},
                                            {"MGLCRG", 0, 1, 1},
                                            {"MGACRG", 1, 0, 2},
                                            {"MGASARG", 1, 1, 1}}) {
    RadioGroup* group = makeRadioGroup(this, name, columns);
    group->setProperty(kHandlerProperty, QString(name) + "Click");
    groups->addWidget(group, row, column);
  }
  layout->addLayout(groups);

  auto* rows = new QGridLayout;
  rows->setHorizontalSpacing(3);
  rows->setVerticalSpacing(0);
  addParameterRow(rows, this, 0,
                  {"Kaneko", "KEdit", {"A", "Epsilon", "Step", "Views", "Points"}, 1});
  addParameterRow(rows, this, 1, {"Kaneko.2", "k2Edit", {"A", "B", "Step", "Views", "Points"}, 0});
  addParameterRow(rows, this, 2, {"Henon Range", "AHREdit", {"Angle", "Step", "Views"}, -1});
  layout->addLayout(rows);

  auto* buttons = new QHBoxLayout;
  auto* labels = new QVBoxLayout;
  labels->addWidget(makeLabel(this, "[ ]...Click Image"));
  labels->addWidget(makeLabel(this, "Next Image"));
  buttons->addLayout(labels);
  buttons->addStretch(1);
  buttons->addWidget(makeLabel(this, "to Display"));
  QPushButton* display = makeButton(this, "MGAOK");
  // Marks it as the default push button, the one a dialog triggers on Enter.
  display->setDefault(true);
  buttons->addWidget(display);
  layout->addLayout(buttons);
  layout->addStretch(1);
}

}  // namespace vorlane::ui
