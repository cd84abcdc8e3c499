/*
 * Builds the 16-colour picker page: a colour grid, a column of picker command buttons, the palette
 * file edit and a radio group. The grid reads each entry live from the session's 16-colour set. A
 * grid click runs the pick command for that row, and both picks and session control changes
 * trigger a repaint, because the grid keeps no colours of its own. The session subscription is
 * dropped in the destructor.
 */
#include "ui/fractal/Color16PickerPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "colours/PickerCommands.h"
#include "core/Session.h"
#include "ui/fractal/PickerButtons.h"
#include "ui/widgets/ColourGrid.h"
#include "ui/widgets/ControlFactory.h"
#include "ui/widgets/Hint.h"
#include "ui/widgets/RadioGroup.h"

namespace vorlane::ui {

namespace {

// Handler names in button order; each button is named after its handler minus "Click".
constexpr const char* kButtons[] = {
    "Color16OpenClick",    "Color16SaveClick", "Color16ClearClick",  "Color16RandomClick",
    "Color16SubvertClick", "Color16SetClick",  "Color16InvertClick", "Color16HelpClick",
};

}  // namespace

Color16PickerPage::Color16PickerPage(Session& session, QWidget* parent)
    : QWidget(parent), session_(session) {
  setObjectName("Color16Picker");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(3, 3, 3, 3);
  auto* top = new QHBoxLayout;
  layout->addLayout(top);
  grid_ = new ColourGrid(
      1, 16, {200, 14}, [&session](int i) { return session.state.Colors16.entry(i); }, this);
  grid_->setObjectName("Color16Grid");
  setHint(grid_, "Click Box to select a color");
  connect(grid_, &ColourGrid::cellSelected, this, [this](int row) {
    // The pick changes the session state first; the repaint after it then shows the new colour.
    pick16Colour(session_, row);
    grid_->update();
  });
  top->addWidget(grid_, 0, Qt::AlignTop);
  auto* buttons = new QGridLayout;
  buttons->setSpacing(1);
  addPickerButtons(this, buttons, kButtons, std::size(kButtons), grid_);
  top->addLayout(buttons);
  layout->addWidget(makeEdit(this, picker::Color16FileEdit));
  layout->addWidget(makeRadioGroup(this, picker::SubversionColorRG, 4));
  layout->addStretch(1);
  // Colour sets chosen in the main menu change the entries too.
  subscription_ = session_.controls.subscribe([this](const std::string&) { grid_->update(); });
}

// Removes the callback that captures this before the page is destroyed.
Color16PickerPage::~Color16PickerPage() {
  session_.controls.unsubscribe(subscription_);
}

}  // namespace vorlane::ui
