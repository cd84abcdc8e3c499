#pragma once

#include <QWidget>

namespace vorlane::ui {

// The "D Elevation M" page: load, save and draw an elevation model as tints, contours or a
// wireframe.
class DElevationMPage : public QWidget {
  Q_OBJECT
 public:
  explicit DElevationMPage(QWidget* parent = nullptr);
};

}  // namespace vorlane::ui
