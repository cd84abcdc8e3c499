#include "ui/math/MathPageFactory.h"

#include <QWidget>

namespace vorlane::ui {

QWidget* makeMathPage(Session&, const char*, QWidget* parent) {
  return new QWidget(parent);
}

}  // namespace vorlane::ui
