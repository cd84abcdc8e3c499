#pragma once

#include <string_view>

class QWidget;

namespace vorlane {
struct Session;
}

namespace vorlane::ui {

// The controls of a Math Graphics page, without the frame every page shares (colour panels,
// mouse and help buttons).
QWidget* makeMathPageBody(Session& session, std::string_view page, QWidget* parent);

}  // namespace vorlane::ui
