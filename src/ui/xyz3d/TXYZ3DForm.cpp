#include "ui/xyz3d/TXYZ3DForm.h"

#include <QVBoxLayout>

#include "ui/ContextHelp.h"
#include "ui/binding/ControlBinder.h"
#include "ui/widgets/ControlFactory.h"
#include "ui/widgets/Hint.h"
#include "ui/widgets/MultiLineTabs.h"

namespace vorlane::ui {

namespace {

struct Xyz3DPage {
  const char* name;
  const char* caption;
  const char* hint;
};

constexpr Xyz3DPage kPages[] = {
    {"DElevationM", "D Elevation M", "Digital Elevation Mapping"},
    {"Perspective", "Perspective", "3D Perspective"},
    {"Textures", "Textures", "Surface Anomolies"},
    {"Lighting", "Lighting", "Light my fire"},
    {"Tiling", "Tiling", "Gather together"},
    {"DEMImport", "DEM Import", ""},
};

QWidget* placeholderPage(QWidget* parent, const char* name) {
  auto* page = new QWidget(parent);
  page->setObjectName(name);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(makeNothingDoingBanner(page));
  layout->addStretch(1);
  return page;
}

}  // namespace

TXYZ3DForm::TXYZ3DForm(Session&, ControlBinder& binder) : QWidget(nullptr, Qt::Window) {
  setObjectName("XYZ3DForm");
  setWindowTitle("XYZ: 3D");
  setProperty(kHelpTopicProperty, 4000);
  setHint(this, "XYZ 3D maker");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  tabs_ = new MultiLineTabs(320, this);
  tabs_->setObjectName("XYZPages");
  for (const Xyz3DPage& p : kPages)
    tabs_->addPage(placeholderPage(tabs_, p.name), p.caption, p.hint);
  layout->addWidget(tabs_);
  binder.bind(this);
  resize(330, 360);
  move(488, 0);
}

}  // namespace vorlane::ui
