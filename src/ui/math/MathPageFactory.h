#pragma once

class QWidget;

namespace vorlane {
struct Session;
}

namespace vorlane::ui {

// The widget of a Math Graphics page by its name.
QWidget* makeMathPage(Session& session, const char* name, QWidget* parent);

}  // namespace vorlane::ui
