#pragma once

#include <QWidget>

namespace vorlane::ui {

// The "&Numb 3D" page: the header edits with the three view angles, the thirteen coefficients
// of the map chosen by the level up-down, and the run, Set up Canvas, open and save buttons.
class Numb3DPage : public QWidget {
  Q_OBJECT
 public:
  explicit Numb3DPage(QWidget* parent = nullptr);
};

}  // namespace vorlane::ui
