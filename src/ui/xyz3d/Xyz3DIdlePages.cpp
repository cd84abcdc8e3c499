/*
 * Builds the placeholder pages of the 3D window. Each page starts with a banner. If its name
 * matches an entry in kIdlePages, that entry's controls follow, then a file edit and a grid of
 * buttons named from the page's prefix, ending with the page's help button.
 */
#include "ui/xyz3d/Xyz3DIdlePages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>
#include <QVBoxLayout>
#include <string_view>

#include "core/Controls.h"
#include "elevation/Xyz3DPages.h"
#include "ui/widgets/ControlFactory.h"
#include "ui/widgets/Hint.h"
#include "ui/widgets/RadioGroup.h"

namespace vorlane::ui {

namespace {

// Control names are the page prefix followed by a role, so a prefix "P" with the role "Run" gives
// "PRun".
QString named(const Xyz3DPage& page, const char* role) {
  return QString(page.prefix) + role;
}

// Sets the hint and returns the same widget, so it can be passed straight to addWidget.
QWidget* hinted(QWidget* w, const char* hint) {
  setHint(w, hint);
  return w;
}

// The "Bottom" row has a label only, with nothing in column 1, and the gauge starts at 0.
void addPerspective(QVBoxLayout* layout, QWidget* body) {
  auto* grid = new QGridLayout;
  grid->addWidget(makeLabel(body, "Vertical Morphing"), 0, 0);
  grid->addWidget(new QSlider(Qt::Horizontal, body), 0, 1);
  grid->addWidget(makeLabel(body, "Rotation"), 1, 0);
  grid->addWidget(new QSlider(Qt::Horizontal, body), 1, 1);
  grid->addWidget(makeLabel(body, "Top"), 2, 0);
  grid->addWidget(hinted(new QScrollBar(Qt::Horizontal, body), "Morph Central"), 2, 1);
  grid->addWidget(makeLabel(body, "Bottom"), 3, 0);
  grid->addWidget(makeLabel(body, "Bend"), 4, 0);
  auto* gauge = new QProgressBar(body);
  gauge->setValue(0);
  grid->addWidget(hinted(gauge, "Rotation Gauge"), 4, 1);
  layout->addLayout(grid);
}

void addTextures(QVBoxLayout* layout, QWidget* body) {
  auto* groups = new QHBoxLayout;
  for (const char* group : {"TexSkinRG", "TexClothRG", "TexSurfaceRG"})
    groups->addWidget(makeRadioGroup(body, group));
  layout->addLayout(groups);
}

void addLighting(QVBoxLayout* layout, QWidget* body) {
  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(0);
  // The eight edits are laid out in two bands of four columns, with labels on rows 0 and 2 and
  // edits on rows 1 and 3. For example, n = 5 puts its label at (2, 1) and its edit at (3, 1).
  const char* edits[] = {"LightXEdit", "LightYEdit", "LightZxEdit", "LightZyEdit",
                         "LightREdit", "LightDEdit", "LightHEdit",  "LightIEdit"};
  // The count 8 must match the number of entries in edits.
  for (int n = 0; n < 8; ++n) {
    grid->addWidget(makeLabel(body, QString::fromStdString(controlDef(edits[n]).caption)),
                    (n / 4) * 2, n % 4);
    grid->addWidget(makeEdit(body, edits[n]), (n / 4) * 2 + 1, n % 4);
  }
  layout->addLayout(grid);
  layout->addWidget(new QScrollBar(Qt::Horizontal, body));
}

void addTiling(QVBoxLayout* layout, QWidget* body) {
  layout->addWidget(makeLabel(body, "Township and Range"));
  auto* grid = new QTableWidget(3, 3, body);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  // The height fits three 24-pixel rows plus 4 pixels, with the headers hidden.
  grid->setFixedHeight(3 * 24 + 4);
  layout->addWidget(hinted(grid, "Neighbor Selection"));
}

void addDemImport(QVBoxLayout* layout, QWidget* body) {
  layout->addWidget(makeLabel(body, "5 Minute or 30 Arc Second: Digital Elevation Data"));
  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(0);
  int row = 0;
  for (const char* edit : {"DEMMaxEdit", "DEMMinEdit", "DEMCIEdit"}) {
    grid->addWidget(makeLabel(body, QString::fromStdString(controlDef(edit).caption)), row, 0);
    grid->addWidget(makeEdit(body, edit), row++, 1);
  }
  // The "Rows" and "Columns" labels share one row, and "What" sits on the row after them.
  grid->addWidget(makeLabel(body, "Rows"), row, 0);
  grid->addWidget(makeLabel(body, "Columns"), row++, 1);
  grid->addWidget(makeLabel(body, "What"), row, 0);
  layout->addLayout(grid);
  auto* memo = new QPlainTextEdit("FYI", body);
  memo->setFixedHeight(48);
  layout->addWidget(memo);
}

// One entry per idle page name. addControls adds the page's own controls, and buttons lists the
// roles that are joined to the page prefix to name the buttons.
struct IdlePage {
  std::string_view name;
  void (*addControls)(QVBoxLayout*, QWidget*);
  std::initializer_list<const char*> buttons;
};

const IdlePage kIdlePages[] = {
    {"Perspective", addPerspective, {"Clear", "Open", "Save", "Mouse", "Rotate", "Run"}},
    {"Textures", addTextures, {"Clear", "Open", "Save", "Density", "Run"}},
    {"Lighting", addLighting, {"Clear", "Open", "Save", "Mouse", "Show", "Run"}},
    {"Tiling", addTiling, {"Clear", "Open", "Save", "Run"}},
    {"DEMImport", addDemImport, {"Open", "Save", "What", "Show"}},
};

}  // namespace

QWidget* makeXyz3DIdlePage(const Xyz3DPage& page, QWidget* parent) {
  auto* body = new QWidget(parent);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(3, 3, 3, 3);
  layout->addWidget(makeNothingDoingBanner(body));
  // A page whose name matches no entry gets only the banner and the stretch, with no file edit or
  // buttons.
  for (const IdlePage& idle : kIdlePages) {
    if (idle.name != page.name) continue;
    idle.addControls(layout, body);
    layout->addWidget(makeEdit(body, named(page, "FileEdit")));
    auto* buttons = new QGridLayout;
    int n = 0;
    for (const char* role : idle.buttons) {
      // Buttons run four to a row.
      buttons->addWidget(makeButton(body, named(page, role)), n / 4, n % 4);
      ++n;
    }
    // The help button goes in the next cell after the role buttons. Perspective's six roles put it
    // at row 1, column 2.
    buttons->addWidget(makeButton(body, page.helpButton), n / 4, n % 4);
    layout->addLayout(buttons);
  }
  layout->addStretch(1);
  return body;
}

}  // namespace vorlane::ui
