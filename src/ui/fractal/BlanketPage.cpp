#include "ui/fractal/BlanketPage.h"

namespace vorlane::ui {

BlanketPage::BlanketPage(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
  setObjectName("Blanket");
}

}  // namespace vorlane::ui
