/*
 * Builds a group box of radio buttons whose button-group ids are their item indexes, filled column
 * by column. User clicks reach indexChosen through the group's idClicked signal.
 */
#include "ui/widgets/RadioGroup.h"

#include <QGridLayout>
#include <QRadioButton>

namespace vorlane::ui {

RadioGroup::RadioGroup(const QString& name, const QString& caption, const QStringList& items,
                       int columns, QWidget* parent)
    : QGroupBox(caption, parent) {
  setObjectName(name);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 2, 4, 2);
  grid->setSpacing(0);
  // Rows are the item count divided by columns, rounded up. With 5 items in 2 columns there are 3
  // rows, so item 3 lands in row 0, column 1.
  const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    buttons_.addButton(button, i);
    grid->addWidget(button, i % rows, i / rows);
  }
  connect(&buttons_, &QButtonGroup::idClicked, this, &RadioGroup::indexChosen);
}

int RadioGroup::index() const {
  // checkedId gives -1 when no button is checked.
  return buttons_.checkedId();
}

void RadioGroup::setIndex(int index) {
  if (QAbstractButton* b = buttons_.button(index)) {
    b->setChecked(true);
    return;
  }
  // Clearing needs the group to allow no selection for a moment.
  buttons_.setExclusive(false);
  for (QAbstractButton* b : buttons_.buttons()) b->setChecked(false);
  buttons_.setExclusive(true);
}

}  // namespace vorlane::ui
