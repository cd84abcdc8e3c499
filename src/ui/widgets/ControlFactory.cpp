#include "ui/widgets/ControlFactory.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

#include "core/Registry.h"
#include "ui/binding/ControlBinder.h"
#include "ui/widgets/Hint.h"
#include "ui/widgets/RadioGroup.h"

namespace vorlane::ui {

const ControlSpec& controlSpec(const char* name) {
  for (const PageSpec& page : Registry::program().pages())
    for (const ControlSpec& c : page.controls)
      if (c.name == name) return c;
  throw std::out_of_range(std::string("no control ") + name);
}

RadioGroup* makeRadioGroup(QWidget* parent, const QString& name, int columns) {
  const ControlSpec& spec = controlSpec(name.toStdString().c_str());
  QStringList items;
  for (const auto& item : spec.items) items << QString::fromStdString(item);
  auto* group = new RadioGroup(name, QString::fromStdString(spec.caption), items, columns, parent);
  setHint(group, QString::fromStdString(spec.hint));
  return group;
}

QLineEdit* makeEdit(QWidget* parent, const QString& name) {
  const ControlSpec& spec = controlSpec(name.toStdString().c_str());
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  setHint(edit, QString::fromStdString(spec.hint));
  return edit;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QString& handler, const QString& hint) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  if (!handler.isEmpty()) button->setProperty(kHandlerProperty, handler);
  setHint(button, hint);
  return button;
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
