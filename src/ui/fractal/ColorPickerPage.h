#pragma once

#include <QWidget>

namespace vorlane {
struct Session;
}

namespace vorlane::ui {

class ColourGrid;

// The "256 Color Picker" page: a 16 x 16 grid of colours that "Color Picker 256" takes.
class ColorPickerPage : public QWidget {
  Q_OBJECT
 public:
  ColorPickerPage(Session& session, QWidget* parent = nullptr);
  ~ColorPickerPage() override;
  ColourGrid* grid() const { return grid_; }

 private:
  Session& session_;
  ColourGrid* grid_;
  int subscription_ = 0;
};

}  // namespace vorlane::ui
