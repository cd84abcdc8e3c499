#pragma once

#include <QWidget>

namespace vorlane::ui {

// The Iterated Fun page: three mutually exclusive groups of function systems, vistas and
// circle figures.
class IteratedFunPage : public QWidget {
  Q_OBJECT
 public:
  explicit IteratedFunPage(QWidget* parent = nullptr);
};

}  // namespace vorlane::ui
