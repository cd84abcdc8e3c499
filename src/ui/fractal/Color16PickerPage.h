#pragma once

#include <QWidget>

namespace vorlane {
struct Session;
}

namespace vorlane::ui {

class Color16PickerPage : public QWidget {
  Q_OBJECT
 public:
  Color16PickerPage(Session& session, QWidget* parent = nullptr);

 private:
  Session& session_;
};

}  // namespace vorlane::ui
