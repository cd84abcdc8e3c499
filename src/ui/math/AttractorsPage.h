#pragma once

#include <QWidget>

namespace vorlane::ui {

// The Attractors page: four groups of attractors, cycles and chemicals, and the rows of
// Kaneko, Kaneko.2 and Henon Range parameters.
class AttractorsPage : public QWidget {
  Q_OBJECT
 public:
  explicit AttractorsPage(QWidget* parent = nullptr);
};

}  // namespace vorlane::ui
