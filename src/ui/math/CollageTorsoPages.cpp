/*
 * Builds the Collage and Torso pages from the "TMathForm" page descriptions in the program
 * registry. Each page is a body widget with the banner at the top, then a grid of captioned fields
 * from the page's control list, then a row of buttons. Torso places its grid beside a painted body
 * figure.
 */
#include "ui/math/CollageTorsoPages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/Registry.h"
#include "program/ProgramRegistry.h"
#include "ui/widgets/ControlFactory.h"

namespace vorlane::ui {

namespace {

// The level up-down of the Collage page: positions 0..3 under its label.
QSpinBox* levelSpin(QWidget* parent, const ControlDef& c) {
  // Named after its control like the edits, with the control's hint as a plain tool tip.
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(QString::fromStdString(c.name));
  spin->setRange(0, 3);
  spin->setToolTip(QString::fromStdString(c.hint));
  return spin;
}

// The edits (and up-downs) of a page laid out in a grid, each under its caption.
QWidget* editGrid(QWidget* parent, const char* page, int columns) {
  auto* box = new QWidget(parent);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setVerticalSpacing(0);
  // The page description is dereferenced unchecked, so the registry must hold this page under
  // "TMathForm".
  const PageDef* def = programRegistry().page("TMathForm", page);
  int i = 0;
  for (const ControlDef& c : def->controls) {
    const QString name = QString::fromStdString(c.name);
    const bool upDown = c.kind == ControlKind::UpDown;
    // Every up-down is captioned "Level" whatever its own caption says.
    const std::string caption = upDown ? "Level" : c.caption;
    grid->addWidget(makeLabel(box, QString::fromStdString(caption)), (i / columns) * 2,
                    i % columns);
    // The cast gives both branches of the conditional the same type.
    QWidget* field = upDown ? static_cast<QWidget*>(levelSpin(box, c)) : makeEdit(box, name);
    grid->addWidget(field, (i / columns) * 2 + 1, i % columns);
    ++i;
  }
  return box;
}

// The body figure of the Torso page: fourteen ellipses.
class TorsoFigure : public QWidget {
 public:
  // The fixed 90x150 holds every ellipse; the feet end at y=146.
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
    // Drawn in list order, so later parts overlap earlier ones where they touch.
    for (const QRect& r : parts) p.drawEllipse(r);
  }
};

// One button per name, left to right in the given order.
QHBoxLayout* buttonRow(QWidget* body, std::initializer_list<const char*> names) {
  auto* buttons = new QHBoxLayout;
  for (const char* b : names) buttons->addWidget(makeButton(body, b));
  return buttons;
}

// Returns the body and hands its layout back through the reference, so callers add their content
// below the banner.
QWidget* bannerPage(QWidget* parent, QVBoxLayout*& layout) {
  auto* body = new QWidget(parent);
  layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(makeNothingDoingBanner(body));
  return body;
}

}  // namespace

QWidget* makeCollagePage(QWidget* parent) {
  QVBoxLayout* layout = nullptr;
  QWidget* body = bannerPage(parent, layout);
  layout->addWidget(editGrid(body, "Collage", 4));
  layout->addLayout(buttonRow(body, {"CollageRun", "CollageClear", "CollageOpen", "CollageSave"}));
  return body;
}

QWidget* makeTorsoPage(QWidget* parent) {
  QVBoxLayout* layout = nullptr;
  QWidget* body = bannerPage(parent, layout);
  auto* row = new QHBoxLayout;
  row->addWidget(editGrid(body, "Torso", 2), 1);
  row->addWidget(new TorsoFigure(body));
  layout->addLayout(row);
  layout->addLayout(buttonRow(body, {"TorsoOK", "TorsoClear", "TorsoOpen", "TorsoSave"}));
  return body;
}

}  // namespace vorlane::ui
