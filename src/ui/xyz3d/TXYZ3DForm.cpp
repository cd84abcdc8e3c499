/*
 * Builds the 3D window as a top-level window holding one multi-line tab control with a page for
 * each kXyz3DPages entry. The first entry becomes the elevation-model page, and each of the others
 * becomes an idle page. The binder is applied once every page has been added.
 */
#include "ui/xyz3d/TXYZ3DForm.h"

#include <QVBoxLayout>

#include "elevation/Xyz3DPages.h"
#include "ui/ContextHelp.h"
#include "ui/binding/ControlBinder.h"
#include "ui/widgets/Hint.h"
#include "ui/widgets/MultiLineTabs.h"
#include "ui/xyz3d/DElevationMPage.h"
#include "ui/xyz3d/Xyz3DIdlePages.h"

namespace vorlane::ui {

TXYZ3DForm::TXYZ3DForm(Session&, ControlBinder& binder) : QWidget(nullptr, Qt::Window) {
  setObjectName("XYZ3DForm");
  setWindowTitle("XYZ: 3D");
  setProperty(kHelpTopicProperty, 4000);
  setHint(this, "XYZ 3D maker");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  tabs_ = new MultiLineTabs(320, this);
  tabs_->setObjectName("XYZPages");
  for (const Xyz3DPage& p : kXyz3DPages) {
    QWidget* page =
        &p == &kXyz3DPages[0] ? new DElevationMPage(tabs_) : makeXyz3DIdlePage(p, tabs_);
    // The name must be set before addPage, which names the tab button from the page's objectName.
    page->setObjectName(p.name);
    tabs_->addPage(page, p.caption, p.hint, p.helpTopic);
  }
  layout->addWidget(tabs_);
  binder.bind(this);
  resize(330, 400);
  move(488, 0);
}

}  // namespace vorlane::ui
