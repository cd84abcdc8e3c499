#pragma once

#include <QWidget>

namespace vorlane::ui {

// The Bumps page: "Bumps and Grinds", the edits r, d, g, h, i, k and X, Y, Zx, Zy, the cube's
// rotator, Set up Canvas and Display.
class BumpsPage : public QWidget {
  Q_OBJECT
 public:
  explicit BumpsPage(QWidget* parent = nullptr);
};

}  // namespace vorlane::ui
