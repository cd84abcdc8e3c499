/*
 * Connects widgets and actions to the session's named control values in both directions, and runs
 * registry handlers on clicks. bind walks a widget tree. Each named widget gets a signal
 * connection that writes user input into the Controls, and is remembered in bound_. The
 * subscription made in the constructor calls showValue(name) whenever a control changes, which
 * pushes the value back to every remembered object. showing_ is raised during that push, so
 * signals that also fire on programmatic changes are not written back as input.
 */
#include "ui/binding/ControlBinder.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "core/Dispatch.h"
#include "core/Registry.h"
#include "core/Session.h"
#include "ui/widgets/HighlightPanel.h"
#include "ui/widgets/RadioGroup.h"

namespace vorlane::ui {

namespace {

// Splits on every newline: "a\nb" gives {"a", "b"}, "a\n" gives {"a", ""}, and empty text gives
// one empty line.
std::vector<std::string> splitLines(const QString& text) {
  std::vector<std::string> lines;
  for (const QString& line : text.split('\n')) lines.push_back(line.toStdString());
  return lines;
}

// The inverse of splitLines; an empty vector gives an empty string.
QString joinLines(const std::vector<std::string>& lines) {
  QStringList list;
  for (const auto& line : lines) list << QString::fromStdString(line);
  return list.join('\n');
}

}  // namespace

ControlBinder::ControlBinder(Session& session, QObject* parent)
    : QObject(parent), session_(session) {
  // Any control change, from the user or from the engine, refreshes every object bound to that
  // name.
  subscription_ = session_.controls.subscribe([this](const std::string& name) { showValue(name); });
}

ControlBinder::~ControlBinder() {
  // Unsubscribes so that the session never calls back into a destroyed binder.
  session_.controls.unsubscribe(subscription_);
}

bool ControlBinder::run(const std::string& handler) {
  return runHandler(session_, handler);
}

void ControlBinder::bind(QWidget* root) {
  bindWidget(root);
  // findChildren is recursive, so widgets at any depth are bound, root first.
  for (QWidget* w : root->findChildren<QWidget*>()) bindWidget(w);
  for (QAction* a : root->findChildren<QAction*>()) bindAction(a);
}

void ControlBinder::remember(QObject* object, const std::string& name) {
  bound_[name].push_back(object);
  showValue(object, name);
}

void ControlBinder::bindWidget(QWidget* w) {
  const std::string name = w->objectName().toStdString();
  const QVariant handler = w->property(kHandlerProperty);
  // A handler property is honoured whether or not the objectName is a control. It is connected
  // before any value binding below, so on a click the handler runs first.
  if (handler.isValid()) bindButton(w, handler.toString().toStdString());
  if (name.empty() || !session_.controls.has(name)) {
    // Fallback for plain push buttons: with no handler property and no matching control, an
    // objectName that the registry knows as a handler is run on click.
    if (!handler.isValid() && qobject_cast<QPushButton*>(w) && session_.registry.handler(name))
      bindButton(w, name);
    return;
  }
  Controls& c = session_.controls;
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    // textEdited fires only on user edits, not on setText, so no showing_ check is needed.
    connect(edit, &QLineEdit::textEdited, this,
            [&c, name](const QString& t) { c.setText(name, t.toStdString()); });
  } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
    // valueChanged also fires on setValue from showValue, hence the showing_ guard.
    connect(spin, &QSpinBox::valueChanged, this, [this, &c, name](int v) {
      if (!showing_) c.setText(name, std::to_string(v));
    });
  } else if (auto* group = qobject_cast<RadioGroup*>(w)) {
    // A group with a handler runs it after each choice (e.g. to clear the other groups).
    const std::string clicked = handler.isValid() ? handler.toString().toStdString() : "";
    connect(group, &RadioGroup::indexChosen, this, [this, &c, name, clicked](int i) {
      c.setIndex(name, i);
      if (!clicked.empty()) run(clicked);
    });
  } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->isCheckable()) {
    // clicked fires only on user clicks, not on setChecked, so neither branch needs showing_.
    if (c.def(name).kind == ControlKind::MenuItem) {
      // A menu item's handler decides its check mark; undo the button's own toggle.
      connect(button, &QAbstractButton::clicked, this,
              [this, button, name] { showValue(button, name); });
    } else {
      connect(button, &QAbstractButton::clicked, this,
              [&c, name](bool on) { c.setChecked(name, on); });
    }
  } else if (qobject_cast<QAbstractButton*>(w) != nullptr &&
             c.def(name).kind == ControlKind::MenuItem) {
    // A tool button of a menu's command: shows whether the command can run now.
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
    // textChanged also fires on setPlainText, hence the guard.
    connect(memo, &QPlainTextEdit::textChanged, this, [this, memo, &c, name] {
      if (!showing_) c.setLines(name, splitLines(memo->toPlainText()));
    });
  } else if (qobject_cast<HighlightPanel*>(w) != nullptr) {
    // Shows its check; nothing to read back.
  } else {
    // Any other widget type with a control name is neither connected nor remembered.
    return;
  }
  remember(w, name);
}

void ControlBinder::bindButton(QWidget* w, const std::string& handler) {
  auto* button = qobject_cast<QAbstractButton*>(w);
  if (button == nullptr) return;
  // A handler the registry cannot run leaves the button disabled and unconnected.
  if (!session_.registry.runs(handler)) {
    button->setEnabled(false);
    return;
  }
  connect(button, &QAbstractButton::clicked, this, [this, handler] { run(handler); });
}

void ControlBinder::bindAction(QAction* a) {
  const std::string name = a->objectName().toStdString();
  const std::string handler = a->property(kHandlerProperty).toString().toStdString();
  if (!handler.empty()) {
    connect(a, &QAction::triggered, this, [this, a, handler, name] {
      run(handler);
      // The handler decides the check mark; undo the toggle the menu made on its own.
      if (!name.empty() && session_.controls.has(name)) showValue(a, name);
    });
  }
  // Actions without a handler property are still bound for display when their name is a control.
  if (!name.empty() && session_.controls.has(name)) remember(a, name);
}

void ControlBinder::showValue(const std::string& name) {
  auto it = bound_.find(name);
  // Names never bound are ignored.
  if (it == bound_.end()) return;
  for (const QPointer<QObject>& object : it->second)
    if (object) showValue(object.data(), name);
}

void ControlBinder::showValue(QObject* object, const std::string& name) {
  const Controls& c = session_.controls;
  // Flags every widget change below as program-made, for the guards in bindWidget.
  showing_ = true;
  if (auto* edit = qobject_cast<QLineEdit*>(object)) {
    const QString text = QString::fromStdString(c.text(name));
    // Setting only on a real difference keeps the user's cursor in place while they type.
    if (edit->text() != text) edit->setText(text);
  } else if (auto* spin = qobject_cast<QSpinBox*>(object)) {
    // Text that is not a number gives 0.
    spin->setValue(QString::fromStdString(c.text(name)).toInt());
  } else if (auto* group = qobject_cast<RadioGroup*>(object)) {
    group->setIndex(c.index(name));
  } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
    button->setChecked(c.checked(name));
    if (c.def(name).kind == ControlKind::MenuItem) button->setEnabled(c.enabled(name));
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(object)) {
    const QString text = joinLines(c.lines(name));
    // The comparison avoids resetting an unchanged memo; after a change the cursor moves to the
    // end so the last line stays in view.
    if (memo->toPlainText() != text) {
      memo->setPlainText(text);
      memo->moveCursor(QTextCursor::End);
    }
  } else if (auto* panel = qobject_cast<HighlightPanel*>(object)) {
    panel->setHighlighted(c.checked(name));
  } else if (auto* action = qobject_cast<QAction*>(object)) {
    action->setChecked(c.checked(name));
    action->setEnabled(c.enabled(name));
    // A menu item whose caption the engine sets (Tools > Loaded...).
    if (!c.text(name).empty()) action->setText(QString::fromStdString(c.text(name)));
  }
  showing_ = false;
}

}  // namespace vorlane::ui
