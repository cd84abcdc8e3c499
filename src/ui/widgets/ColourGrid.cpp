/*
 * Draws a grid of colour cells, asking colourOf_ for each cell's colour on every paint, and keeps
 * one focused cell that clicks and arrow keys move. A click, or Enter, Return or Space, emits
 * cellSelected with the focused cell's number, while arrow keys only move the focus. columns_,
 * rows_ and the cell sizes must be positive, since cell numbers are divided by them.
 */
#include "ui/widgets/ColourGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vorlane::ui {

ColourGrid::ColourGrid(int columns, int rows, QSize cell, std::function<Colour(int)> colourOf,
                       QWidget* parent)
    : QWidget(parent), columns_(columns), rows_(rows), cell_(cell), colourOf_(std::move(colourOf)) {
  setFocusPolicy(Qt::StrongFocus);
  setFixedSize(sizeHint());
}

QSize ColourGrid::sizeHint() const {
  // The extra pixel leaves room for the gray frame, which drawRect draws one pixel past each
  // cell's right and bottom edge; 4 columns of 10-pixel cells give 41 pixels.
  return {columns_ * cell_.width() + 1, rows_ * cell_.height() + 1};
}

QRect ColourGrid::cellRect(int cell) const {
  return {(cell % columns_) * cell_.width(), (cell / columns_) * cell_.height(), cell_.width(),
          cell_.height()};
}

void ColourGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (int cell = 0; cell < columns_ * rows_; ++cell) {
    const Colour c = colourOf_(cell);
    const QRect r = cellRect(cell);
    painter.fillRect(r, QColor(redOf(c), greenOf(c), blueOf(c)));
    painter.setPen(Qt::gray);
    painter.drawRect(r);
  }
  if (hasFocus()) {
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(cellRect(focused_).adjusted(1, 1, -2, -2));
  }
}

void ColourGrid::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  const int column = p.x() / cell_.width();
  const int row = p.y() / cell_.height();
  // A click on that last pixel line gets a column or row equal to the count and is ignored: at x =
  // 40 in the example above, column is 4.
  if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return;
  focused_ = column + columns_ * row;
  update();
  emit cellSelected(focused_);
}

void ColourGrid::keyPressEvent(QKeyEvent* event) {
  // With 4 columns, cell 5 is column 1, row 1, and Right makes it cell 6; moves stop at the grid
  // edges.
  int column = focused_ % columns_;
  int row = focused_ / columns_;
  switch (event->key()) {
    case Qt::Key_Left:
      column = std::max(column - 1, 0);
      break;
    case Qt::Key_Right:
      column = std::min(column + 1, columns_ - 1);
      break;
    case Qt::Key_Up:
      row = std::max(row - 1, 0);
      break;
    case Qt::Key_Down:
      row = std::min(row + 1, rows_ - 1);
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      emit cellSelected(focused_);
      return;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  focused_ = column + columns_ * row;
  update();
}

}  // namespace vorlane::ui
