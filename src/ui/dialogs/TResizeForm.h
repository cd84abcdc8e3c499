#pragma once

#include <QDialog>

namespace vorlane::ui {

// Asks for the picture's new width (the height follows at 4 : 3).
class TResizeForm : public QDialog {
  Q_OBJECT
 public:
  TResizeForm();
};

}  // namespace vorlane::ui
