#pragma once

#include <QWidget>

namespace vorlane::ui {

// The Population page: the population equations, the r and d edits of the Input entries and
// the Display button.
class PopulationPage : public QWidget {
  Q_OBJECT
 public:
  explicit PopulationPage(QWidget* parent = nullptr);
};

}  // namespace vorlane::ui
