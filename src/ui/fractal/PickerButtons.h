#pragma once

#include <QString>

class QGridLayout;
class QWidget;

namespace vorlane::ui {

// The buttons of a colour picker page, one per handler, in a column: after each handler the
// page's grid repaints and the Fractals window takes the focus.
void addPickerButtons(QWidget* page, QGridLayout* grid, const char* const* handlers, int count,
                      QWidget* colours);

}  // namespace vorlane::ui
