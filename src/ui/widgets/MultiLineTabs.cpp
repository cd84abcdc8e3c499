/*
 * Shows one page at a time from a stacked widget, with one checkable tool button per page. The
 * buttons wrap onto rows no wider than the given width. The button group's ids equal the page
 * indexes, so a click goes straight to setCurrentIndex, which checks the button, switches the
 * stack and emits currentChanged. Every addPage rebuilds all the rows from the button list.
 */
#include "ui/widgets/MultiLineTabs.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/ContextHelp.h"
#include "ui/widgets/Hint.h"

namespace vorlane::ui {

MultiLineTabs::MultiLineTabs(int width, QWidget* parent)
    : QWidget(parent), width_(width), stack_(new QStackedWidget(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  rows_ = new QVBoxLayout;
  rows_->setSpacing(0);
  layout->addLayout(rows_);
  stack_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  layout->addWidget(stack_, 1);
  connect(&tabs_, &QButtonGroup::idClicked, this, &MultiLineTabs::setCurrentIndex);
}

void MultiLineTabs::addPage(QWidget* page, const QString& caption, const QString& hint,
                            int helpTopic) {
  if (helpTopic > 0) page->setProperty(kHelpTopicProperty, helpTopic);
  auto* tab = new QToolButton(this);
  tab->setObjectName(page->objectName() + "Tab");
  tab->setText(caption);
  tab->setCheckable(true);
  tab->setAutoRaise(hotTrack_);
  tab->setToolButtonStyle(Qt::ToolButtonTextOnly);
  setHint(tab, hint);
  setHint(page, hint);
  // The id is taken before the page is added to the stack, so it equals the new page's index: the
  // first page gets 0.
  tabs_.addButton(tab, stack_->count());
  stack_->addWidget(page);
  captions_ << caption;
  // Only the first page's tab is checked here, to match the stack, which shows that page already.
  if (stack_->count() == 1) tab->setChecked(true);
  layoutTabs();
}

QString MultiLineTabs::caption(int index) const {
  return captions_.value(index);
}

void MultiLineTabs::setHotTrack(bool on) {
  hotTrack_ = on;
  for (QAbstractButton* b : tabs_.buttons()) static_cast<QToolButton*>(b)->setAutoRaise(on);
}

void MultiLineTabs::setCurrentIndex(int index) {
  if (index < 0 || index >= stack_->count()) return;
  tabs_.button(index)->setChecked(true);
  // The button is checked even when the index did not change. Returning here keeps currentChanged
  // from firing on a no-op.
  if (stack_->currentIndex() == index) return;
  stack_->setCurrentIndex(index);
  emit currentChanged(index);
}

// Rows fill from the left; a tab that would pass the width starts the next row.
void MultiLineTabs::layoutTabs() {
  while (QLayoutItem* row = rows_->takeAt(0)) delete row;
  QHBoxLayout* row = nullptr;
  int used = 0;
  for (QAbstractButton* tab : tabs_.buttons()) {
    const int w = tab->sizeHint().width();
    // A tab always goes onto an empty row, even one wider than width_. For example, with a width
    // of 320 and tabs 150, 150 and 100 wide, the third tab would make 400, so it starts a second
    // row.
    if (row == nullptr || used + w > width_) {
      row = new QHBoxLayout;
      row->setSpacing(0);
      rows_->addLayout(row);
      used = 0;
    }
    row->addWidget(tab);
    used += w;
  }
  // The stretch at the end of each row keeps its tabs packed to the left.
  for (int i = 0; i < rows_->count(); ++i)
    static_cast<QHBoxLayout*>(rows_->itemAt(i)->layout())->addStretch(1);
}

}  // namespace vorlane::ui
