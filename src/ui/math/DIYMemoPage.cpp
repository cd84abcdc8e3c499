/*
 * Fills the page with the DIYMemo text edit, unwrapped, with a permanent vertical scroll bar and
 * the hint from its control description.
 */
#include "ui/math/DIYMemoPage.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/Controls.h"
#include "ui/widgets/ControlFactory.h"
#include "ui/widgets/Hint.h"

namespace vorlane::ui {

DIYMemoPage::DIYMemoPage(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(3, 3, 3, 3);
  auto* memo = new QPlainTextEdit(this);
  memo->setObjectName("DIYMemo");
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  setHint(memo, QString::fromStdString(controlDef("DIYMemo").hint));
  layout->addWidget(memo, 1);
}

}  // namespace vorlane::ui
