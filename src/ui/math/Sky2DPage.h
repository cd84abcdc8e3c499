#pragma once

#include <QWidget>

namespace vorlane::ui {

// The "&Sky 2D" page: the header edits, the seven coefficients of the map chosen by the level
// up-down, and the run, Set up Canvas, load and save buttons.
class Sky2DPage : public QWidget {
  Q_OBJECT
 public:
  explicit Sky2DPage(QWidget* parent = nullptr);
};

}  // namespace vorlane::ui
