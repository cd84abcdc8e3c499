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

QPushButton* elevationToggle(QWidget* parent, const QString& name) {
  QPushButton* toggle =
      makeButton(parent, name, "Make 3D Elevations", name + "Click", "Make 3D Elevations");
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
  grid->addWidget(makeLabel(panel, "Mandelbrot set of"), 0, 0);
  grid->addWidget(makeButton(panel, "MandelbrotSets", "&Mandelbrot Sets ", "MandelbrotSetsClick",
                             "All above selected?"),
                  1, 0);
  grid->addWidget(elevationToggle(panel, "MandelbrotSets3D"), 1, 1);
  grid->addWidget(
      makeButton(panel, "JuliaPoints", "&Julia Points", "JuliaPointsClick", "All above selected?"),
      2, 0);
  grid->addWidget(elevationToggle(panel, "JuliaPoints3D"), 2, 1);
  return panel;
}

QWidget* dragonButtons(QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(makeButton(box, "DragonSets", "&Dragon Sets ", "DragonSetsClick"));
  row->addWidget(makeButton(box, "DragonPoints", "Drag&on Points", "DragonPointsClick"));
  row->addWidget(
      makeButton(box, "SanMarcos", "San Marcos", "SanMarcosDragonClick", "San Marcos Dragon"));
  return box;
}

QWidget* phoenixButtons(QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(makeLabel(box, "Phoenix Sets"), 0, 0);
  grid->addWidget(makeLabel(box, "and Points"), 0, 1);
  grid->addWidget(makeButton(box, "PhoenixSets", "&Phoenix  Sets ", "PhoenixSetsClick"), 1, 0);
  grid->addWidget(makeButton(box, "PhoenixPoints", "Phoeni&x Points", "PhoenixPointsClick"), 1, 1);
  return box;
}

QWidget* newtonButtons(QWidget* parent) {
  auto* box = new QFrame(parent);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(2);
  grid->addWidget(makeLabel(box, "Newton's Solutions"), 0, 0, 1, 4);
  grid->addWidget(makeButton(box, "LobsterSets", "z^3-1 = 0", "LobsterSetsClick", "Lobster"), 1, 0,
                  1, 2);
  grid->addWidget(makeButton(box, "NewtonSets", "z^3-2z-5=0", "NewtonSetsClick", "Newt"), 1, 2, 1,
                  2);
  // Six buttons without captions that do nothing.
  const char* idle[] = {"BlobsterSets", "TadpoleSets", "FrogSets",
                        "Clobster",     "ToadSets",    "Slobster"};
  for (int i = 0; i < 6; ++i) {
    QPushButton* b = makeButton(box, idle[i], "", "", i == 0 ? "z^4 -1 = 0" : "");
    b->setFixedSize(24, 18);
    grid->addWidget(b, 2, i, Qt::AlignLeft);
  }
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
  grid->addWidget(makeNothingDoingBanner(box), 0, 1, 2, 2);
  // "Sets" and "Points" do nothing yet.
  grid->addWidget(makeButton(box, "FDOSets", "Sets", ""), 2, 1);
  grid->addWidget(makeButton(box, "FDOPoints", "Points", ""), 2, 2);
  return box;
}

}  // namespace

QWidget* makeGeneratorRunButtons(QWidget* parent, const QString& prefix) {
  if (prefix == "FM") return mandelbrotButtons(parent);
  if (prefix == "FD") return dragonButtons(parent);
  if (prefix == "FP") return phoenixButtons(parent);
  if (prefix == "FB") return newtonButtons(parent);
  return workingButtons(parent);
}

}  // namespace vorlane::ui
