#pragma once

#include <QIcon>
#include <QString>

namespace vorlane::ui {

// The glyph of a tool bar button, by the button's name.
QIcon toolGlyph(const QString& buttonName);

}  // namespace vorlane::ui
