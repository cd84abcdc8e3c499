/*
 * Builds the Tree D Fern page as two group boxes: the tree's nine edits with its run, load and
 * save buttons and name edit, then the fern and dragon's ten edits with their four buttons and
 * name edit.
 */
#include "ui/math/TreeDFernPage.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/math/EditGrid.h"
#include "ui/widgets/ControlFactory.h"

namespace vorlane::ui {

namespace {

// Adds the buttons in the given order, then the file name edit, which takes all the spare width of
// the row.
QHBoxLayout* fileRow(QWidget* parent, const char* nameEdit,
                     std::initializer_list<const char*> buttons) {
  auto* row = new QHBoxLayout;
  for (const char* b : buttons) row->addWidget(makeButton(parent, b));
  row->addWidget(makeEdit(parent, nameEdit), 1);
  return row;
}

}  // namespace

TreeDFernPage::TreeDFernPage(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(3, 3, 3, 3);

  auto* tree = new QGroupBox("Tree", this);
  auto* treeLayout = new QVBoxLayout(tree);
  treeLayout->addWidget(
      editGrid(tree,
               {"TreeXOEdit", "TreeYOEdit", "TreeSHEdit", "TreeSWEdit", "TreeLAEdit", "TreeRAEdit",
                "TreeLBAEdit", "TreeRBAEdit", "TreeRLEdit"},
               3));
  treeLayout->addLayout(fileRow(tree, "TreeNameEdit", {"MGTreeOK", "TreeLoader", "TreeSaver"}));
  layout->addWidget(tree);

  auto* fern = new QGroupBox("Fern and Dragon", this);
  auto* fernLayout = new QVBoxLayout(fern);
  // The explicit labels replace the controls' captions and pair with the edits by position, so the
  // two lists are kept in the same order; ten edits in four columns give three rows, the last with
  // two.
  fernLayout->addWidget(editGrid(fern,
                                 {"FDEditX", "FDEditY", "OffEditX", "OffEditY", "AlphaEdit",
                                  "BetaEdit", "GammaEdit", "PEdit", "QEdit", "IterationEdit"},
                                 4,
                                 {"X scale", "Y scale", "X offset", "Y offset", "Alpha  2D: A=0",
                                  "Beta", "Gamma", "P", "Q", "Iterations"}));
  fernLayout->addLayout(
      fileRow(fern, "FernNameEdit", {"MGFernOK", "MGDragon3DOK", "FernLoader", "FernSaver"}));
  layout->addWidget(fern);
  layout->addStretch(1);
}

}  // namespace vorlane::ui
