#include "ui/main/MenuBuilder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/binding/ControlBinder.h"
#include "ui/widgets/Hint.h"

namespace vorlane::ui {

namespace {

QAction* makeAction(QObject* parent, const MenuItemSpec& item) {
  auto* action = new QAction(QString::fromStdString(item.caption), parent);
  action->setObjectName(QString::fromStdString(item.name));
  if (!item.shortcut.empty())
    action->setShortcut(QKeySequence(QString::fromStdString(item.shortcut)));
  setHint(action, QString::fromStdString(item.hint));
  action->setCheckable(item.checkable);
  action->setChecked(item.defaultChecked);
  if (!item.handler.empty())
    action->setProperty(kHandlerProperty, QString::fromStdString(item.handler));
  return action;
}

void fillMenu(QMenu* menu, const std::vector<MenuItemSpec>& items) {
  menu->setToolTipsVisible(true);
  for (const MenuItemSpec& item : items) {
    if (item.separator) {
      menu->addSeparator();
    } else if (!item.items.empty()) {
      QMenu* sub = menu->addMenu(QString::fromStdString(item.caption));
      sub->setObjectName(QString::fromStdString(item.name));
      sub->menuAction()->setObjectName(QString::fromStdString(item.name) + "Menu");
      setHint(sub->menuAction(), QString::fromStdString(item.hint));
      fillMenu(sub, item.items);
    } else {
      menu->addAction(makeAction(menu, item));
    }
  }
}

}  // namespace

void buildMenuBar(QMenuBar* bar, const MenuSpec& spec) {
  for (const MenuItemSpec& item : spec.items) {
    if (item.items.empty()) {
      bar->addAction(makeAction(bar, item));
      continue;
    }
    QMenu* menu = bar->addMenu(QString::fromStdString(item.caption));
    menu->setObjectName(QString::fromStdString(item.name));
    fillMenu(menu, item.items);
  }
}

QMenu* buildPopupMenu(QWidget* parent, const MenuSpec& spec) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(QString::fromStdString(spec.name));
  fillMenu(menu, spec.items);
  return menu;
}

}  // namespace vorlane::ui
