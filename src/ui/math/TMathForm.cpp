/*
 * Creates the top-level Math Graphics window with one tab per kMathPages entry, each built by
 * makeMathPage, then binds the window and keeps its vista colour panels in step with the session.
 * The constructor subscribes to control changes and keeps the id; the destructor unsubscribes with
 * it, removing the callback that captures this.
 */
#include "ui/math/TMathForm.h"

#include <QVBoxLayout>

#include "colours/VistaColours.h"
#include "core/Session.h"
#include "mathwindow/MathPages.h"
#include "ui/binding/ControlBinder.h"
#include "ui/math/MathPageFactory.h"
#include "ui/widgets/ColourSwatch.h"
#include "ui/widgets/Hint.h"
#include "ui/widgets/MultiLineTabs.h"

namespace vorlane::ui {

TMathForm::TMathForm(Session& session, ControlBinder& binder)
    : QWidget(nullptr, Qt::Window), session_(session) {
  setObjectName("MathForm");
  setWindowTitle("Math Graphics");
  setHint(this, "Baker's Dozen");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  tabs_ = new MultiLineTabs(440, this);
  tabs_->setObjectName("PageControl1");
  tabs_->setHotTrack(true);
  setHint(tabs_, "Graphics generated from Math");
  for (const MathPage& page : kMathPages)
    tabs_->addPage(makeMathPage(session, page, tabs_), page.caption, page.hint, page.helpTopic);
  tabs_->setCurrentIndex(0);
  layout->addWidget(tabs_);
  // Runs after every page is added, so all page controls already exist as children of the window
  // handed to the binder.
  binder.bind(this);
  subscription_ = session_.controls.subscribe([this](const std::string& name) {
    if (name == kVistaColoursChanged) SetAllVColors();
  });
  // Paints the panels once now; after this only the kVistaColoursChanged notice repaints them.
  SetAllVColors();
  resize(std::max(448, sizeHint().width()), std::max(420, sizeHint().height()));
  move(498, 113);
}

TMathForm::~TMathForm() {
  session_.controls.unsubscribe(subscription_);
}

// Every vista colour panel shows its colour.
void TMathForm::SetAllVColors() {
  const ProgramState& st = session_.state;
  const Colour colours[] = {st.V1Color, st.V2Color, st.V3Color, st.V4Color};
  for (ColourSwatch* panel : findChildren<ColourSwatch*>()) {
    // A swatch without the property reads as 0 and is skipped; the panel holding 3 gets
    // colours[2], which is V3Color.
    const int n = panel->property(kVistaColourProperty).toInt();
    if (n >= 1 && n <= 4) panel->setColour(colours[n - 1]);
  }
}

}  // namespace vorlane::ui
