/*
 * Splits a "short|long" hint at its first bar and sets the tooltip to the short part and the
 * status tip to the long part.
 */
#include "ui/widgets/Hint.h"

namespace vorlane::ui {

QString shortHint(const QString& hint) {
  return hint.section('|', 0, 0);
}

QString longHint(const QString& hint) {
  const int bar = hint.indexOf('|');
  // Only the first bar splits, so "a|b|c" gives the short part "a" and the long part "b|c".
  return bar < 0 ? hint : hint.mid(bar + 1);
}

void setHint(QWidget* widget, const QString& hint) {
  if (hint.isEmpty()) return;
  widget->setToolTip(shortHint(hint));
  widget->setStatusTip(longHint(hint));
}

void setHint(QAction* action, const QString& hint) {
  if (hint.isEmpty()) return;
  action->setToolTip(shortHint(hint));
  action->setStatusTip(longHint(hint));
}

}  // namespace vorlane::ui
