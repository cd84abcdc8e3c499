#pragma once

#include <QWidget>

namespace vorlane::ui {

// The Curves page: six groups of fractal curves, the Iterations group and the Display button.
class CurvesPage : public QWidget {
  Q_OBJECT
 public:
  explicit CurvesPage(QWidget* parent = nullptr);
};

}  // namespace vorlane::ui
