/*
 * Builds the Mtns page: the landscape radio group, a grid of ten edits with their captions above
 * them, a stretching file name edit, and a button row with the mouse and clear buttons on the left
 * and save plus the default display button on the right.
 */
#include "ui/math/MtnsPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets/ControlFactory.h"
#include "ui/widgets/RadioGroup.h"

namespace vorlane::ui {

namespace {

struct LabelledEdit {
  const char* label;
  const char* edit;
};

// Two rows of five edits, each under its caption.
constexpr LabelledEdit kEdits[] = {
    {"r", "MtnsREdit"},   {"d", "MtnsDEdit"}, {"h", "MtnsHEdit"}, {"i", "MtnsIEdit"},
    {"g", "MtnsGEdit"},   {"X", "MtnsXEdit"}, {"Y", "MtnsYEdit"}, {"Zx", "MtnsZxEdit"},
    {"Zy", "MtnsZyEdit"}, {"k", "MtnsKEdit"},
};

}  // namespace

MtnsPage::MtnsPage(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(3, 3, 3, 3);
  layout->addWidget(makeRadioGroup(this, "MtnsRG"));

  auto* edits = new QGridLayout;
  // No vertical gap, so each caption sits directly on top of its own edit.
  edits->setVerticalSpacing(0);
  for (int n = 0; n < static_cast<int>(std::size(kEdits)); ++n) {
    // Entry n goes to column n % 5, its caption in row (n / 5) * 2 and its edit in the row below;
    // for n = 7 ("Zx") that is caption row 2, edit row 3, column 2.
    edits->addWidget(makeLabel(this, kEdits[n].label), (n / 5) * 2, n % 5);
    edits->addWidget(makeEdit(this, kEdits[n].edit), (n / 5) * 2 + 1, n % 5);
  }
  layout->addLayout(edits);

  auto* file = new QHBoxLayout;
  file->addWidget(makeLabel(this, "File"));
  file->addWidget(makeEdit(this, "MtnsFileEdit"), 1);
  layout->addLayout(file);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(makeButton(this, "MtnsMouse"));
  buttons->addWidget(makeButton(this, "MtnsClear"));
  buttons->addStretch(1);
  buttons->addWidget(makeButton(this, "MtnsSave"));
  QPushButton* display = makeButton(this, "MtnsDisplay");
  display->setDefault(true);
  buttons->addWidget(display);
  layout->addLayout(buttons);
  layout->addStretch(1);
}

}  // namespace vorlane::ui
