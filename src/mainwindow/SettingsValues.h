#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Colour.h"
#include "mainwindow/SettingsRecord.h"

namespace vorlane {

// The values of a settings record that ApplySettings puts in force, each one checked.
struct StoredSettings {
  int doneNotification = 0;
  int imageWidth = 640;
  int imageHeight = 480;
  Colour backgroundColor = 0xFF0000;
  Colour bombColor = 0xFFFF00;
  Colour mineColor = 0x800080;
  std::array<Colour, 4> vistaColours{0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF};
  int colorSet16 = 3;
  int colorSet256 = 2;
  std::string color16FileName = "COLOR16FILE.1CP";
  std::string color256FileName = "COLORFILE.2CP";
  std::string color256TooFileName = "COLORFILE.2CP";
  std::optional<std::filesystem::path> programFolder;  // none: keep the current one
  std::string loadedProgramPath = "ProName.exe";
  bool autoSave = false;
};

// Reads a record. A field the program cannot use (a picture size it cannot hold, a colour
// with its top byte set, a set or done-signal number out of range, a name with control
// characters, a folder that is not there) keeps the default above, and a line saying what
// was refused and what is used instead goes to `refused`. The font slot and the notice are
// not read; the reserved bytes mean nothing here.
StoredSettings readStoredSettings(const SettingsRecord& record, std::vector<std::string>& refused);

// A picture size the program can hold: each side 1..16384, and the picture with its backup
// copy within half of the physical memory.
bool pictureSizeUsable(long long width, long long height);

}  // namespace vorlane
