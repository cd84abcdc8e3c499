#include "ui/fractal/Color16PickerPage.h"

namespace vorlane::ui {

Color16PickerPage::Color16PickerPage(Session& session, QWidget* parent)
    : QWidget(parent), session_(session) {
  setObjectName("Color16Picker");
}

}  // namespace vorlane::ui
