#pragma once

namespace vorlane {

struct Session;

// The main window's creation steps that are not about widgets: settings (or defaults), the
// start-up file name, the run and pick flags, the fractal parameter block and the picture.
// ProgramFolder must be set before.
void MainFormCreate(Session& s, bool useSettingsFile);

}  // namespace vorlane
