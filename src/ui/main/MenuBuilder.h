#pragma once

#include "core/Registry.h"

class QMenu;
class QMenuBar;
class QWidget;

namespace vorlane::ui {

// Builds Qt menus from the engine's menu descriptions: each action carries the item's name,
// caption, shortcut, hint, check mark and handler.
void buildMenuBar(QMenuBar* bar, const MenuSpec& spec);
QMenu* buildPopupMenu(QWidget* parent, const MenuSpec& spec);

}  // namespace vorlane::ui
