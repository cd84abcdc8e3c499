#pragma once

#include <QDialog>

namespace vorlane::ui {

// Program name and version.
class TAboutBox : public QDialog {
  Q_OBJECT
 public:
  TAboutBox();
};

}  // namespace vorlane::ui
