#pragma once

#include "core/Registry.h"

namespace vorlane {

// The main window's menu bar, the picture's pop-up menu and the tool bar.
MenuDef mainMenuDef();
MenuDef pictureMenuDef();
MenuDef toolBarDef();

}  // namespace vorlane
