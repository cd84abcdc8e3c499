#pragma once

#include <QWidget>

namespace vorlane {
struct Session;
}

namespace vorlane::ui {

class BlanketPage : public QWidget {
  Q_OBJECT
 public:
  BlanketPage(Session& session, QWidget* parent = nullptr);

 private:
  Session& session_;
};

}  // namespace vorlane::ui
