#include "ui/fractal/ColorPickerPage.h"

namespace vorlane::ui {

ColorPickerPage::ColorPickerPage(Session& session, QWidget* parent)
    : QWidget(parent), session_(session) {
  setObjectName("ColorPicker");
}

}  // namespace vorlane::ui
