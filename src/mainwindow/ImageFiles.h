#pragma once

#include <string>

namespace vorlane {

struct Session;

// Refusal of an open while an escape-time run computes its picture.
inline constexpr const char* kOpenDuringRun =
    "A fractal picture is being computed.\r\nOpen the picture when the run has ended.";

// Open dialog (starting in the current folder), load a picture and its record, give the
// next run a fresh name, arm box zoom or point picking. A JPEG is shown only. False when no
// fractal picture was taken: cancelled, refused during a run, not a true-colour BMP, or a
// record that cannot be read.
bool OpenImageFile(Session& s, const std::string& title, const std::string& proposedName);
// Save As (dialog in the current folder): BMP, or JPEG after the options dialog; other
// extensions write nothing.
void SaveImageAs(Session& s);

// The main window's file commands and the Fractals window's open buttons.
class Registry;
void registerImageFileCommands(Registry& registry);

}  // namespace vorlane
