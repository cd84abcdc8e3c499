#pragma once

#include <string>

namespace vorlane {

struct Session;

// Open dialog, load a picture and its record, arm box zoom or point picking. False when
// nothing was loaded.
bool OpenImageFile(Session& s, const std::string& title, const std::string& proposedName);
// Save As: BMP, or JPEG after the options dialog; other extensions write nothing.
void SaveImageAs(Session& s);

// The main window's file commands and the Fractals window's open buttons.
class Registry;
void registerImageFileCommands(Registry& registry);

}  // namespace vorlane
