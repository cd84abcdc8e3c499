/*
 * Turns menu descriptions into Qt menus. Top-level items become menu-bar menus or bare actions,
 * and nested items become submenus. A menu with any column break is instead drawn as a grid of
 * tool buttons inside one widget action. Each control gets the item's name, caption, hint, checked
 * state and handler name as a property, with icons from an optional callback. buildPopupMenu takes
 * the same path without icons.
 */
#include "ui/main/MenuBuilder.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QWidgetAction>

#include "ui/binding/ControlBinder.h"
#include "ui/widgets/Hint.h"

namespace vorlane::ui {

namespace {

// Builds one action; the shortcut and the handler property are set only when the description gives
// them.
QAction* makeAction(QObject* parent, const MenuItemDef& item, const MenuIcons& icons) {
  auto* action = new QAction(QString::fromStdString(item.caption), parent);
  action->setObjectName(QString::fromStdString(item.name));
  if (!item.shortcut.empty())
    action->setShortcut(QKeySequence(QString::fromStdString(item.shortcut)));
  setHint(action, QString::fromStdString(item.hint));
  action->setCheckable(item.checkable);
  action->setChecked(item.defaultChecked);
  // The icon callback may be empty; it is called only when set.
  if (icons) action->setIcon(icons(item));
  if (!item.handler.empty())
    action->setProperty(kHandlerProperty, QString::fromStdString(item.handler));
  return action;
}

// One column break anywhere switches the whole menu to the column layout.
bool hasColumns(const std::vector<MenuItemDef>& items) {
  for (const MenuItemDef& item : items)
    if (item.columnBreak) return true;
  return false;
}

QToolButton* columnButton(QWidget* parent, const MenuItemDef& item, const MenuIcons& icons) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromStdString(item.name));
  // The '&' mnemonic markers are removed from the caption, so "&Red" shows as "Red".
  button->setText(QString(item.caption.c_str()).remove('&'));
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button->setAutoRaise(true);
  button->setCheckable(item.checkable);
  button->setChecked(item.defaultChecked);
  // Expanding width lets each button fill its grid column.
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  if (icons) button->setIcon(icons(item));
  setHint(button, QString::fromStdString(item.hint));
  button->setProperty(kHandlerProperty, QString::fromStdString(item.handler));
  // A choice closes the menus, as a menu item does.
  QObject::connect(button, &QToolButton::clicked, [] {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  });
  return button;
}

// Items before the first column break fill the first column, the rest the second.
void fillColumns(QMenu* menu, const std::vector<MenuItemDef>& items, const MenuIcons& icons) {
  auto* panel = new QWidget(menu);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->setSpacing(0);
  int column = 0;
  int row = 0;
  for (const MenuItemDef& item : items) {
    // Each break moves one column right and restarts at row 0: items A, B, C (break), D land at
    // row and column (0,0), (1,0), (0,1), (1,1).
    if (item.columnBreak) {
      ++column;
      row = 0;
    }
    // The break is read before the separator test, so a separator can start a new column while
    // adding no button.
    if (item.separator) continue;
    grid->addWidget(columnButton(panel, item, icons), row++, column);
  }
  auto* action = new QWidgetAction(menu);
  // The whole grid enters the menu as a single entry.
  action->setDefaultWidget(panel);
  menu->addAction(action);
}

void fillMenu(QMenu* menu, const std::vector<MenuItemDef>& items, const MenuIcons& icons) {
  // Lets item hints appear as tooltips inside the menu.
  menu->setToolTipsVisible(true);
  if (hasColumns(items)) {
    fillColumns(menu, items, icons);
    return;
  }
  for (const MenuItemDef& item : items) {
    if (item.separator) {
      menu->addSeparator();
    } else if (!item.items.empty()) {
      QMenu* sub = menu->addMenu(QString::fromStdString(item.caption));
      sub->setObjectName(QString::fromStdString(item.name));
      // The submenu's own action is named after the item plus "Menu", so an item named X gives
      // XMenu.
      sub->menuAction()->setObjectName(QString::fromStdString(item.name) + "Menu");
      setHint(sub->menuAction(), QString::fromStdString(item.hint));
      // Recursion lets each submenu choose between plain and column layout on its own.
      fillMenu(sub, item.items, icons);
    } else {
      menu->addAction(makeAction(menu, item, icons));
    }
  }
}

}  // namespace

void buildMenuBar(QMenuBar* bar, const MenuDef& def, const MenuIcons& icons) {
  for (const MenuItemDef& item : def.items) {
    // Items without children go straight onto the bar as plain actions.
    if (item.items.empty()) {
      bar->addAction(makeAction(bar, item, icons));
      continue;
    }
    QMenu* menu = bar->addMenu(QString::fromStdString(item.caption));
    menu->setObjectName(QString::fromStdString(item.name));
    fillMenu(menu, item.items, icons);
  }
}

QMenu* buildPopupMenu(QWidget* parent, const MenuDef& def) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(QString::fromStdString(def.name));
  // An empty icon callback, so popup items get no icons.
  fillMenu(menu, def.items, {});
  return menu;
}

}  // namespace vorlane::ui
