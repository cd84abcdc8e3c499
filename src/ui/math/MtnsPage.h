#pragma once

#include <QWidget>

namespace vorlane::ui {

// The "&Mtns" page: the landscape types, the r, d, X, Y, Zx, Zy, h, i, g and k edits, the
// file name, and Display, Save, "Set up Canvas" and the mouse button.
class MtnsPage : public QWidget {
  Q_OBJECT
 public:
  explicit MtnsPage(QWidget* parent = nullptr);
};

}  // namespace vorlane::ui
