#pragma once

#include <QWidget>

namespace vorlane::ui {

// The Turtles page: axiom, alphabet and the shown production rule with its up-down, the three
// ways to give the angle, the Iterations group, X, Y, Zx, Zy, the computed length, the file
// name and the Load, Save, Clear and Display buttons.
class TurtlesPage : public QWidget {
  Q_OBJECT
 public:
  explicit TurtlesPage(QWidget* parent = nullptr);
};

}  // namespace vorlane::ui
