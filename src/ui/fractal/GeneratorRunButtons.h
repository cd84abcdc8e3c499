#pragma once

#include <QString>

class QWidget;

namespace vorlane::ui {

// The run buttons of a generator page, by its prefix (FM, FD, FP, FB, FDO).
QWidget* makeGeneratorRunButtons(QWidget* parent, const QString& prefix);

}  // namespace vorlane::ui
