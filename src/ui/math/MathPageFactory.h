#pragma once

#include "mathwindow/MathPages.h"

class QWidget;

namespace vorlane {
struct Session;
}

namespace vorlane::ui {

// A Math Graphics page: its controls, then the colour panels, mouse and help buttons its
// entry in the page table names.
QWidget* makeMathPage(Session& session, const MathPage& page, QWidget* parent);

}  // namespace vorlane::ui
