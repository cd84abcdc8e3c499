#pragma once

#include <QWidget>

namespace vorlane {
struct Session;
}

namespace vorlane::ui {

class ControlBinder;
class MultiLineTabs;

// The Math Graphics window: fourteen pages of non-escape-time generators.
class TMathForm : public QWidget {
  Q_OBJECT
 public:
  TMathForm(Session& session, ControlBinder& binder);
  ~TMathForm() override;
  MultiLineTabs* tabs() const { return tabs_; }

 private:
  void SetAllVColors();

  Session& session_;
  MultiLineTabs* tabs_;
  int subscription_ = 0;
};

}  // namespace vorlane::ui
