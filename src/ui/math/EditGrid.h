#pragma once

#include <QStringList>

class QGridLayout;
class QWidget;

namespace vorlane::ui {

// Parts shared by the function systems' pages.

// Edits in rows of `columns`, each under the caption its control carries (or under the label
// given in `labels` when that is not empty).
QWidget* editGrid(QWidget* parent, const QStringList& edits, int columns,
                  const QStringList& labels = {});

// A level up-down: up and down arrows running `handler` + "Up" / "Down" beside the read-only
// edit that shows the level, with the up-down's hint.
QWidget* levelUpDown(QWidget* parent, const QString& upDown, const QString& handler,
                     const QString& levelEdit);

}  // namespace vorlane::ui
