/*
 * Builds the 256-colour picker page: a 16 by 16 grid of 256 cells, a file edit under it and a
 * column of picker command buttons beside it. Each cell reads the session's picked colours by
 * index. Clicking a cell runs the 256-colour pick and repaints. Any session control change also
 * repaints, and the destructor drops that subscription.
 */
#include "ui/fractal/ColorPickerPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "colours/PickerCommands.h"
#include "core/Session.h"
#include "ui/fractal/PickerButtons.h"
#include "ui/widgets/ColourGrid.h"
#include "ui/widgets/ControlFactory.h"
#include "ui/widgets/Hint.h"

namespace vorlane::ui {

namespace {

constexpr const char* kButtons[] = {
    "Color256OpenClick", "Color256SaveClick",   "Color256ClearClick",   "Color256RandomClick",
    "Color256SetClick",  "Color256InvertClick", "Color256SubvertClick", "Color256HelpClick",
};

}  // namespace

ColorPickerPage::ColorPickerPage(Session& session, QWidget* parent)
    : QWidget(parent), session_(session) {
  setObjectName("ColorPicker");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(3, 3, 3, 3);
  grid_ = new ColourGrid(
      16, 16, {15, 15}, [&session](int i) { return session.state.PickedColors256[i]; }, this);
  grid_->setObjectName("Color256Grid");
  setHint(grid_, "Click Box to select a color");
  connect(grid_, &ColourGrid::cellSelected, this, [this](int cell) {
    pick256Colour(session_, cell);
    grid_->update();
  });
  auto* left = new QVBoxLayout;
  left->addWidget(grid_);
  left->addWidget(makeEdit(this, picker::Color256FileEdit));
  left->addStretch(1);
  layout->addLayout(left);
  auto* buttons = new QGridLayout;
  buttons->setSpacing(1);
  addPickerButtons(this, buttons, kButtons, std::size(kButtons), grid_);
  layout->addLayout(buttons);
  // The subscription id is kept so the destructor can remove this callback, which captures this.
  subscription_ = session_.controls.subscribe([this](const std::string&) { grid_->update(); });
}

ColorPickerPage::~ColorPickerPage() {
  session_.controls.unsubscribe(subscription_);
}

}  // namespace vorlane::ui
