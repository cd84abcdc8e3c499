#include "ui/math/MathPageFactory.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstring>

#include "core/Registry.h"
#include "program/ProgramRegistry.h"
#include "ui/binding/ControlBinder.h"
#include "ui/math/AttractorsPage.h"
#include "ui/math/IteratedFunPage.h"
#include "ui/widgets/ColourSwatch.h"
#include "ui/widgets/ControlFactory.h"
#include "ui/widgets/Hint.h"

namespace vorlane::ui {

namespace {

// What a page carries besides its own generator controls: its help button, the mouse
// coordinate button and the four vista colour panels where it has them.
struct PageExtras {
  const char* page;
  const char* help;
  const char* mouse;         // null: none
  const char* colourPrefix;  // panels named prefix + 1..4 (+ suffix); null: none
  const char* colourSuffix;
};

constexpr PageExtras kExtras[] = {
    {"Population", "MGPHelp", nullptr, nullptr, ""},
    {"RandomPage", "MGBMHelpBtn", nullptr, nullptr, ""},
    {"Curves", "MGCHelp", nullptr, nullptr, ""},
    {"Turtles", "THelpBtn", "TMouseBtn", nullptr, ""},
    {"Bumps", "FHelp", nullptr, nullptr, ""},
    {"Mtns", "MtnsHelp", nullptr, nullptr, ""},
    {"TreeDFern", "MGTreeHelp", "TreeMouser", "TDColor", ""},
    {"Sky2D", "SkyHelp", "SkyMouser", "SkyColor", ""},
    {"Numb3D", "NFHelp", "NumbMouser", "NFColor", ""},
    {"Collage", "CollageHelp", "CollageMouse", "CollageColor", ""},
    {"Torso", "TorsoHelp", "TorsoMouse", nullptr, ""},
    {"DIY", "DIYHelp", nullptr, "V", "Colorbox"},
};

const PageExtras* extrasOf(const char* page) {
  for (const PageExtras& e : kExtras)
    if (std::strcmp(e.page, page) == 0) return &e;
  return nullptr;
}

QWidget* colourPanels(QWidget* parent, const PageExtras& e) {
  auto* box = new QWidget(parent);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  for (int n = 1; n <= 4; ++n) {
    auto* panel =
        new ColourSwatch(QString("%1%2%3").arg(e.colourPrefix).arg(n).arg(e.colourSuffix), box);
    panel->setProperty(kHandlerProperty, QString("V%1ColorClick").arg(n));
    panel->setProperty(kVistaColourProperty, n);
    row->addWidget(panel);
  }
  row->addStretch(1);
  return box;
}

QHBoxLayout* footer(QWidget* page, const PageExtras& e) {
  auto* row = new QHBoxLayout;
  if (e.mouse != nullptr) {
    row->addWidget(makeButton(page, e.mouse, "Mouse", QString(e.mouse) + "Click",
                              "Mouse Coordinates|View Vista X,Y Coordinates"));
  }
  row->addStretch(1);
  row->addWidget(makeButton(page, e.help, "Help", QString(e.help) + "Click"));
  return row;
}

// The edits of a page laid out in a grid, each under its caption.
QWidget* editGrid(QWidget* parent, const char* page, int columns) {
  auto* box = new QWidget(parent);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setVerticalSpacing(0);
  const PageDef* def = programRegistry().page("TMathForm", page);
  int i = 0;
  for (const ControlDef& c : def->controls) {
    const QString name = QString::fromStdString(c.name);
    grid->addWidget(makeLabel(box, QString::fromStdString(c.caption)), (i / columns) * 2,
                    i % columns);
    grid->addWidget(makeEdit(box, name), (i / columns) * 2 + 1, i % columns);
    ++i;
  }
  return box;
}

// The body figure of the Torso page: fourteen ellipses.
class TorsoFigure : public QWidget {
 public:
  explicit TorsoFigure(QWidget* parent) : QWidget(parent) { setFixedSize(90, 150); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::darkGray);
    p.setBrush(QColor(230, 200, 170));
    const QRect parts[] = {
        {35, 2, 20, 22},                       // head
        {30, 26, 30, 46},                      // torso
        {14, 28, 14, 24},  {62, 28, 14, 24},   // arms
        {12, 52, 12, 10},  {66, 52, 12, 10},   // elbows
        {10, 64, 12, 12},  {68, 64, 12, 12},   // hands
        {30, 74, 14, 34},  {46, 74, 14, 34},   // legs
        {30, 108, 13, 28}, {47, 108, 13, 28},  // calves
        {24, 136, 20, 10}, {46, 136, 20, 10},  // feet
    };
    for (const QRect& r : parts) p.drawEllipse(r);
  }
};

QWidget* placeholderBody(QWidget* page, const char* name) {
  auto* body = new QWidget(page);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(makeNothingDoingBanner(body));
  if (std::strcmp(name, "Collage") == 0) {
    layout->addWidget(editGrid(body, name, 4));
    auto* buttons = new QHBoxLayout;
    for (const char* b : {"CollageRun", "CollageClear", "CollageOpen", "CollageSave"})
      buttons->addWidget(makeButton(body, b, QString(b).mid(7), QString(b) + "Click"));
    layout->addLayout(buttons);
  } else {
    auto* row = new QHBoxLayout;
    row->addWidget(editGrid(body, name, 2), 1);
    row->addWidget(new TorsoFigure(body));
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    for (const char* b : {"TorsoOK", "TorsoClear", "TorsoOpen", "TorsoSave"})
      buttons->addWidget(makeButton(body, b, QString(b).mid(5), QString(b) + "Click"));
    layout->addLayout(buttons);
  }
  return body;
}

QWidget* pageBody(Session&, const char* name, QWidget* page) {
  if (std::strcmp(name, "Attractors") == 0) return new AttractorsPage(page);
  if (std::strcmp(name, "IteratedFun") == 0) return new IteratedFunPage(page);
  if (std::strcmp(name, "Collage") == 0 || std::strcmp(name, "Torso") == 0)
    return placeholderBody(page, name);
  auto* note = new QLabel("The pictures of this page are not in this version yet.", page);
  note->setWordWrap(true);
  return note;
}

}  // namespace

QWidget* makeMathPage(Session& session, const char* name, QWidget* parent) {
  auto* page = new QWidget(parent);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(3, 3, 3, 3);
  layout->addWidget(pageBody(session, name, page));
  if (const PageExtras* e = extrasOf(name)) {
    if (e->colourPrefix != nullptr) layout->addWidget(colourPanels(page, *e));
    layout->addLayout(footer(page, *e));
  }
  layout->addStretch(1);
  return page;
}

}  // namespace vorlane::ui
