#pragma once

#include <QWidget>

namespace vorlane {
struct Session;
}

namespace vorlane::ui {

class ControlBinder;
class MultiLineTabs;

// The 3D window: elevation models and their views.
class TXYZ3DForm : public QWidget {
  Q_OBJECT
 public:
  TXYZ3DForm(Session& session, ControlBinder& binder);
  MultiLineTabs* tabs() const { return tabs_; }

 private:
  MultiLineTabs* tabs_;
};

}  // namespace vorlane::ui
