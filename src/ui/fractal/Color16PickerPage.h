#pragma once

#include <QWidget>

namespace vorlane {
struct Session;
}

namespace vorlane::ui {

class ColourGrid;

// The "16 Picks" page: the 16-colour set as a list of colour rows, with palette files.
class Color16PickerPage : public QWidget {
  Q_OBJECT
 public:
  Color16PickerPage(Session& session, QWidget* parent = nullptr);
  ~Color16PickerPage() override;
  ColourGrid* grid() const { return grid_; }

 private:
  Session& session_;
  ColourGrid* grid_;
  int subscription_ = 0;
};

}  // namespace vorlane::ui
