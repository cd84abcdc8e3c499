/*
 * Builds the run-button block of a generator page, choosing one of five layouts by prefix and
 * naming each control so the binder can wire it. Only the Mandelbrot block has checkable elevation
 * toggles, set inside a highlight panel. The Newton block adds six small uncaptioned buttons. The
 * last block shows a banner with Sets and Points buttons.
 */
#include "ui/fractal/GeneratorRunButtons.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/widgets/ControlFactory.h"
#include "ui/widgets/HighlightPanel.h"

namespace vorlane::ui {

namespace {

// A named button made checkable so that it holds an on or off state.
QPushButton* elevationToggle(QWidget* parent, const QString& name) {
  QPushButton* toggle = makeButton(parent, name);
  toggle->setCheckable(true);
  return toggle;
}

QWidget* mandelbrotButtons(QWidget* parent) {
  // Lit while either elevation toggle is on.
  auto* panel = new HighlightPanel(parent);
  panel->setObjectName("Mandel3DPanel");
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->setSpacing(2);
  // Grid rows: the caption, then Sets with its 3D toggle, then Points with its 3D toggle.
  grid->addWidget(makeLabel(panel, "Mandelbrot set of"), 0, 0);
  grid->addWidget(makeButton(panel, "MandelbrotSets"), 1, 0);
  grid->addWidget(elevationToggle(panel, "MandelbrotSets3D"), 1, 1);
  grid->addWidget(makeButton(panel, "JuliaPoints"), 2, 0);
  grid->addWidget(elevationToggle(panel, "JuliaPoints3D"), 2, 1);
  return panel;
}

QWidget* dragonButtons(QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(makeButton(box, "DragonSets"));
  row->addWidget(makeButton(box, "DragonPoints"));
  // SanMarcos is given a handler name that differs from its control name.
  row->addWidget(makeButton(box, "SanMarcos", "SanMarcosDragonClick"));
  return box;
}

QWidget* phoenixButtons(QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(makeLabel(box, "Phoenix Sets"), 0, 0);
  grid->addWidget(makeLabel(box, "and Points"), 0, 1);
  grid->addWidget(makeButton(box, "PhoenixSets"), 1, 0);
  grid->addWidget(makeButton(box, "PhoenixPoints"), 1, 1);
  return box;
}

QWidget* newtonButtons(QWidget* parent) {
  auto* box = new QFrame(parent);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(2);
  // The caption spans all four columns, and the two set buttons take two columns each.
  grid->addWidget(makeLabel(box, "Newton's Solutions"), 0, 0, 1, 4);
  grid->addWidget(makeButton(box, "LobsterSets"), 1, 0, 1, 2);
  grid->addWidget(makeButton(box, "NewtonSets"), 1, 2, 1, 2);
  // Six buttons without captions that do nothing.
  const char* idle[] = {"BlobsterSets", "TadpoleSets", "FrogSets",
                        "Clobster",     "ToadSets",    "Slobster"};
  for (int i = 0; i < 6; ++i) {
    // Only the first of the six carries a hint.
    QPushButton* b = makeButton(box, idle[i], "", "", i == 0 ? "z^4 -1 = 0" : "");
    b->setFixedSize(24, 18);
    // Each is fixed at 24 x 18 and aligned left in its own column of row 2.
    grid->addWidget(b, 2, i, Qt::AlignLeft);
  }
  // Spans six columns, the full width of the row of small buttons.
  grid->addWidget(makeLabel(box, "Roots of A*X^2 + B*X + C = 0'  [X,Y,Zx]"), 3, 0, 1, 6);
  return box;
}

QWidget* workingButtons(QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(1);
  grid->addWidget(makeLabel(box, "Self Squared Dragon"), 0, 0);
  grid->addWidget(makeLabel(box, "of a Mandelbrot set "), 1, 0);
  grid->addWidget(makeLabel(box, "at a Phoenix Point"), 2, 0);
  grid->addWidget(makeLabel(box, "Newton Outline"), 3, 0);
  // The banner covers rows 0 and 1 across columns 1 and 2, beside the first two labels.
  grid->addWidget(makeNothingDoingBanner(box), 0, 1, 2, 2);
  // "Sets" and "Points" do nothing yet.
  grid->addWidget(makeButton(box, "FDOSets", "Sets", "", ""), 2, 1);
  grid->addWidget(makeButton(box, "FDOPoints", "Points", "", ""), 2, 2);
  return box;
}

}  // namespace

// Any prefix not listed, including FDO, gets the last layout.
QWidget* makeGeneratorRunButtons(QWidget* parent, const QString& prefix) {
  if (prefix == "FM") return mandelbrotButtons(parent);
  if (prefix == "FD") return dragonButtons(parent);
  if (prefix == "FP") return phoenixButtons(parent);
  if (prefix == "FB") return newtonButtons(parent);
  return workingButtons(parent);
}

}  // namespace vorlane::ui
