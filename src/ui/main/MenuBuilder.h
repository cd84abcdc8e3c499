#pragma once

#include <QIcon>
#include <functional>

#include "core/Registry.h"

class QMenu;
class QMenuBar;
class QWidget;

namespace vorlane::ui {

// The icon of a menu item, or a null icon for none.
using MenuIcons = std::function<QIcon(const MenuItemDef&)>;

// Builds Qt menus from the engine's menu descriptions: each action carries the item's name,
// caption, shortcut, hint, check mark and handler. A submenu whose items carry a column break
// is laid out in two columns of buttons.
void buildMenuBar(QMenuBar* bar, const MenuDef& def, const MenuIcons& icons = {});
QMenu* buildPopupMenu(QWidget* parent, const MenuDef& def);

}  // namespace vorlane::ui
