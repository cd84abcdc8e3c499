#pragma once

#include <QWidget>

namespace vorlane {
struct Session;
}

namespace vorlane::ui {

class ColorPickerPage : public QWidget {
  Q_OBJECT
 public:
  ColorPickerPage(Session& session, QWidget* parent = nullptr);

 private:
  Session& session_;
};

}  // namespace vorlane::ui
