#pragma once

#include <QWidget>

namespace vorlane::ui {

class ControlBinder;

// The drawing style palette: shape tools, pen, brush and copy modes.
class TDIYStyleForm : public QWidget {
  Q_OBJECT
 public:
  explicit TDIYStyleForm(ControlBinder& binder);
};

}  // namespace vorlane::ui
