#pragma once

#include <QWidget>
#include <functional>

#include "core/Colour.h"

namespace vorlane::ui {

// A grid of colour cells (a list when it has one column). The focused cell carries a focus
// frame; a click, Enter or Space selects it. Cells are numbered column + columns * row.
class ColourGrid : public QWidget {
  Q_OBJECT
 public:
  ColourGrid(int columns, int rows, QSize cell, std::function<Colour(int)> colourOf,
             QWidget* parent = nullptr);

  QSize sizeHint() const override;

 signals:
  void cellSelected(int cell);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QRect cellRect(int cell) const;

  int columns_;
  int rows_;
  QSize cell_;
  std::function<Colour(int)> colourOf_;
  int focused_ = 0;
};

}  // namespace vorlane::ui
