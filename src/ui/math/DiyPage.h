#pragma once

#include <QWidget>

class QFrame;
class QLabel;

namespace vorlane {
struct Session;
}

namespace vorlane::ui {

// The DI&Y page: the palette, the area, Z, E and L edits, the set-up indicator, the vista
// list with its buttons, the placement tools and the bitmap preview.
class DiyPage : public QWidget {
  Q_OBJECT
 public:
  DiyPage(Session& session, QWidget* parent = nullptr);
  ~DiyPage() override;

 private:
  void showSetUp();
  void showPreview();

  Session& session_;
  int subscription_ = 0;
  QFrame* indicator_ = nullptr;
  QLabel* preview_ = nullptr;
};

}  // namespace vorlane::ui
