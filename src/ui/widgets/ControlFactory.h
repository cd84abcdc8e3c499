#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vorlane {
struct ControlDef;
}

namespace vorlane::ui {

class RadioGroup;

// Widgets made from the engine's control descriptions: the objectName is the control's name,
// so the binder ties the widget to its value; caption, items and hint come from the
// description.
const ControlDef& controlDef(const char* name);
RadioGroup* makeRadioGroup(QWidget* parent, const QString& name, int columns = 1);
QLineEdit* makeEdit(QWidget* parent, const QString& name);
// A button that runs `handler` (its own name + "Click" when empty), captioned and hinted as
// the registry describes the handler; disabled while the handler does nothing in this version.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& handler = {});
// A button with a caption and hint of its own: a handler shown under another caption here, or
// a button that runs nothing (empty handler).
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QString& handler, const QString& hint);
QLabel* makeLabel(QWidget* parent, const QString& text);
// A red banner of a page whose commands do nothing yet.
QLabel* makeNothingDoingBanner(QWidget* parent);

}  // namespace vorlane::ui
