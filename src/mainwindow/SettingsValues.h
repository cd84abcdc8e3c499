#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Colour.h"
#include "core/ProgramState.h"
#include "mainwindow/SettingsRecord.h"

namespace vorlane {

// The values of a settings record that ApplySettings puts in force, each one checked; a
// value refused keeps the program's default.
struct StoredSettings {
  int doneNotification = defaultProgramState().DoneNotification;
  int imageWidth = defaultProgramState().ImageWidth;
  int imageHeight = defaultProgramState().ImageHeight;
  Colour backgroundColor = defaultProgramState().BackgroundColor;
  Colour bombColor = defaultProgramState().BombColor;
  Colour mineColor = defaultProgramState().MineColor;
  std::array<Colour, 4> vistaColours{defaultProgramState().V1Color, defaultProgramState().V2Color,
                                     defaultProgramState().V3Color, defaultProgramState().V4Color};
  int colorSet16 = defaultProgramState().ColorSet16;
  int colorSet256 = defaultProgramState().ColorSet256;
  std::string color16FileName = defaultProgramState().Color16FileName;
  std::string color256FileName = defaultProgramState().Color256FileName;
  std::string color256TooFileName = defaultProgramState().Color256TooFileName;
  std::optional<std::filesystem::path> programFolder;  // none: keep the current one
  std::string loadedProgramPath = defaultProgramState().LoadedProgramPath;
  bool autoSave = defaultProgramState().AutoSavePreferences != 0;
};

// Reads a record. A field the program cannot use (a picture size it cannot hold, a colour
// with its top byte set, a set or done-signal number out of range, a name with control
// characters, a folder that is not there) keeps the default above, and a line saying what
// was refused and what is used instead goes to `refused`. The font slot and the notice are
// not read; the reserved bytes mean nothing here.
StoredSettings readStoredSettings(const SettingsRecord& record, std::vector<std::string>& refused);

// A picture size the program takes from a file: no more pixels than the Image Size menu's
// largest size (PictureLimits.h).
bool pictureSizeUsable(long long width, long long height);

}  // namespace vorlane
