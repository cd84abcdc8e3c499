/*
 * Builds widgets from the program registry's control and handler descriptions. A lookup that
 * misses throws std::out_of_range naming the control or handler, so a misspelt name fails as soon
 * as the page is built. Edits and radio groups take their hint, and groups also their caption and
 * items, from the control; registry buttons take caption and hint from the handler.
 */
#include "ui/widgets/ControlFactory.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

#include "core/Registry.h"
#include "program/ProgramRegistry.h"
#include "ui/binding/ControlBinder.h"
#include "ui/widgets/Hint.h"
#include "ui/widgets/RadioGroup.h"

namespace vorlane::ui {

const ControlDef& controlDef(const char* name) {
  const ControlDef* def = programRegistry().control(name);
  if (def == nullptr) throw std::out_of_range(std::string("no control ") + name);
  return *def;
}

RadioGroup* makeRadioGroup(QWidget* parent, const QString& name, int columns) {
  const ControlDef& def = controlDef(name.toStdString().c_str());
  QStringList items;
  for (const auto& item : def.items) items << QString::fromStdString(item);
  auto* group = new RadioGroup(name, QString::fromStdString(def.caption), items, columns, parent);
  setHint(group, QString::fromStdString(def.hint));
  return group;
}

QLineEdit* makeEdit(QWidget* parent, const QString& name) {
  const ControlDef& def = controlDef(name.toStdString().c_str());
  auto* edit = new QLineEdit(parent);
  // The object name is the control name, which is how the binder finds the edit.
  edit->setObjectName(name);
  setHint(edit, QString::fromStdString(def.hint));
  return edit;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QString& handler, const QString& hint) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  // An empty handler leaves the property unset, so the button runs nothing.
  if (!handler.isEmpty()) button->setProperty(kHandlerProperty, handler);
  setHint(button, hint);
  return button;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& handler) {
  // With no handler given, button "MtnsSave" runs "MtnsSaveClick", and that handler must exist in
  // the registry.
  const QString runs = handler.isEmpty() ? name + "Click" : handler;
  const HandlerDef* def = programRegistry().handler(runs.toStdString());
  if (def == nullptr) throw std::out_of_range("no handler " + runs.toStdString());
  return makeButton(parent, name, QString::fromStdString(def->caption), runs,
                    QString::fromStdString(def->hint));
}

QLabel* makeLabel(QWidget* parent, const QString& text) {
  return new QLabel(text, parent);
}

QLabel* makeNothingDoingBanner(QWidget* parent) {
  auto* banner = new QLabel("NOTHING DOING till  V 4.0", parent);
  banner->setStyleSheet("QLabel { color: red; font-weight: bold; }");
  return banner;
}

}  // namespace vorlane::ui
