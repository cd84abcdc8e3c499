#pragma once

#include <QWidget>

namespace vorlane::ui {

// The Random page: the random and Brownian motions, the r, d and t edits and the Display
// button.
class RandomPage : public QWidget {
  Q_OBJECT
 public:
  explicit RandomPage(QWidget* parent = nullptr);
};

}  // namespace vorlane::ui
