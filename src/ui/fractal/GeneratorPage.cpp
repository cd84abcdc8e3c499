/*
 * Builds one generator page of the Fractals window from a FractalPage description. Every control
 * is named by the page's prefix, so one layout serves all generator pages. Open and save handlers
 * come from a prefix table, and the run buttons come from makeGeneratorRunButtons. The bottom
 * row's three named buttons use the same handlers on every page.
 */
#include "ui/fractal/GeneratorPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "fractals/FractalPages.h"
#include "ui/fractal/GeneratorRunButtons.h"
#include "ui/widgets/ControlFactory.h"
#include "ui/widgets/RadioGroup.h"

namespace vorlane::ui {

namespace {

// Handler names for the file row's open and save buttons.
struct PageHandlers {
  const char* open;
  const char* save;
};

// Any prefix other than FM, FD, FP or FB, including FDO, falls through to the last pair.
PageHandlers handlersOf(const QString& prefix) {
  if (prefix == "FM") return {"FractalMFileOpenClick", "FMJuliaFileSaveClick"};
  if (prefix == "FD") return {"FractalDFileOpenClick", "FractalDFileSaveClick"};
  if (prefix == "FP") return {"FractalPFileOpenClick", "FractalPFileSaveClick"};
  if (prefix == "FB") return {"FractalBFileOpenClick", "FractalBFileSaveClick"};
  return {"FractalDOFileOpenClick", "FractalDOFileSaveClick"};
}

// An edit with a small button at its right.
QWidget* editWithButton(QWidget* parent, const QString& edit, QPushButton* button) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(makeEdit(row, edit), 1);
  // Reparenting into the row makes the row own the button; the edit, with stretch 1, takes the
  // remaining width.
  button->setParent(row);
  button->setFixedWidth(40);
  layout->addWidget(button);
  return row;
}

QWidget* windowEdits(QWidget* parent, const QString& prefix) {
  auto* box = new QWidget(parent);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(3);
  grid->setVerticalSpacing(1);
  const char* roles[6][2] = {{"FXMax", "FXMin"}, {"FYMax", "FYMin"}, {"FHQ", "FVP"}};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 2; ++col) {
      const QString role = roles[row][col];
      // Labels sit in even grid columns and edits in odd ones, so the role in column 1 goes to
      // grid columns 2 and 3.
      grid->addWidget(makeLabel(box, role), row, col * 2);
      // Edit names join prefix and role: FM with FXMax gives FMFXMaxEdit.
      grid->addWidget(makeEdit(box, prefix + role + "Edit"), row, col * 2 + 1);
    }
  }
  return box;
}

}  // namespace

GeneratorPage::GeneratorPage(const FractalPage& page, QWidget* parent) : QWidget(parent) {
  setObjectName(page.name);
  const QString prefix = page.prefix;
  const PageHandlers handlers = handlersOf(prefix);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(3, 3, 3, 3);
  layout->setSpacing(2);

  auto* groups = new QHBoxLayout;
  groups->addWidget(makeRadioGroup(this, prefix + "SetRG"), 1);
  groups->addWidget(makeRadioGroup(this, prefix + "ColorRG"), 1);
  layout->addLayout(groups);

  auto* iterations = new QHBoxLayout;
  iterations->addWidget(makeLabel(this, "Iterations"));
  // The iterations edit is named by the prefix alone, e.g. FMEdit.
  QLineEdit* iterationsEdit = makeEdit(this, prefix + "Edit");
  iterationsEdit->setFixedWidth(70);
  iterations->addWidget(iterationsEdit);
  // Only the FB and FDO pages get the label that runs on to "Forever more".
  const bool endless = prefix == "FB" || prefix == "FDO";
  iterations->addWidget(
      makeLabel(this, endless ? "16..64..256..512..to Forever more" : "16..64..256..512.."), 1);
  layout->addLayout(iterations);

  layout->addWidget(makeLabel(this, "File Selector"));
  layout->addWidget(editWithButton(this, prefix + "FileEdit",
                                   makeButton(this, prefix + "FileOpen", handlers.open)));
  QLabel* saveLabel =
      makeLabel(this, "Save a Generated Point, Changing _ for expansion file names");
  saveLabel->setWordWrap(true);
  layout->addWidget(saveLabel);
  layout->addWidget(editWithButton(this, prefix + "SaveEdit",
                                   makeButton(this, prefix + "FileSave", handlers.save)));
  layout->addWidget(windowEdits(this, prefix));
  layout->addWidget(makeRunButtons(page));

  auto* common = new QHBoxLayout;
  // These three buttons keep the same handlers on every page; only their object names change with
  // the prefix.
  common->addWidget(makeButton(this, prefix + "Boxer", "MandelBoxerClick"));
  common->addWidget(makeButton(this, prefix + "Pointer", "JuliaPointerClick"));
  common->addWidget(makeButton(this, prefix + "DeleteBtn", "FMDeleteBtnClick"));
  common->addWidget(makeButton(this, prefix + "Help"));
  layout->addLayout(common);
  layout->addStretch(1);
}

// Chooses the run-button block from the page's prefix.
QWidget* GeneratorPage::makeRunButtons(const FractalPage& page) {
  return makeGeneratorRunButtons(this, page.prefix);
}

}  // namespace vorlane::ui
