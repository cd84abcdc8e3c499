#pragma once

#include <QString>

class QGridLayout;
class QWidget;

namespace vorlane::ui {

// A button of a colour picker page: after its handler the page's grid repaints and the
// Fractals window takes the focus.
struct PickerButton {
  const char* caption;
  const char* handler;
  const char* hint;
};

void addPickerButtons(QWidget* page, QGridLayout* grid, const PickerButton* buttons, int count,
                      QWidget* colours);

}  // namespace vorlane::ui
