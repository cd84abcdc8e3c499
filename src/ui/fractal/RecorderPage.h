#pragma once

#include <QWidget>

namespace vorlane::ui {

// The Recorder page: the text log of fractal runs with open, save, print, copy, clear and
// delete commands.
class RecorderPage : public QWidget {
  Q_OBJECT
 public:
  explicit RecorderPage(QWidget* parent = nullptr);
};

}  // namespace vorlane::ui
