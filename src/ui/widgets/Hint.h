#pragma once

#include <QAction>
#include <QString>
#include <QWidget>

namespace vorlane::ui {

// A hint "short|long": the short part is the pop-up tip, the long part goes to the hint panel.
// A hint without "|" serves as both.
QString shortHint(const QString& hint);
QString longHint(const QString& hint);
void setHint(QWidget* widget, const QString& hint);
void setHint(QAction* action, const QString& hint);

}  // namespace vorlane::ui
