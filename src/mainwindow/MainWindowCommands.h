#pragma once

#include "core/Registry.h"

namespace vorlane {

struct Session;

// The main window's menus, tool bar and the handlers of its own commands.
void registerMainWindow(Registry& registry);

// Image size.
void FalseSize(Session& s);
void NewPicture(Session& s);
void SyncImageSizeMenu(Session& s);
// Checks the Image Size item of ImageWidth, if there is one, and unchecks the others.
bool checkImageSizeItem(Session& s);
void chooseImageSize(Session& s, int index);  // an Image Size item, 0..13

}  // namespace vorlane
