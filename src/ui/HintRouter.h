#pragma once

#include <QObject>

namespace vorlane::ui {

class TMainForm;

// Sends the long part of the hint of whatever is under the mouse, in any window, to the main
// window's hint panel.
class HintRouter : public QObject {
  Q_OBJECT
 public:
  explicit HintRouter(TMainForm& main);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TMainForm& main_;
};

}  // namespace vorlane::ui
