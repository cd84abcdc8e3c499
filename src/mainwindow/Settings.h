#pragma once

#include <filesystem>

namespace vorlane {

struct Session;

// FRACTALS.KVZ in the program's folder as it was at start: the settings are saved to the file
// they were read from, even when that file names another program folder.
std::filesystem::path settingsFilePath(Session& s);

// Main window creation, settings step: LoadSettings when the file is in the program's folder,
// otherwise the default font and DefaultSettings, silently.
void settingsAtStart(Session& s);

// Reads the record into the settings buffer; ApplySettings when its AutoSave byte is set,
// otherwise DefaultSettings. A file that is not exactly one record: general error report,
// then DefaultSettings. A missing file: "FRACTALS.KVZ Does NOT Exist" and nothing else.
void LoadSettings(Session& s);
// Collects the settings and writes the record (through a temporary file, so a failed write
// leaves any earlier file whole), then the annotation font file beside it. A failure gets
// the general error report.
void SaveSettings(Session& s);

// Program state (and the preferences dialog's AutoSave box and program edit) -> buffer.
void CollectSettings(Session& s);
// Buffer -> program state, menus, colour sets and swatches. Fields that cannot be used keep
// their defaults, named in one general error report.
void ApplySettings(Session& s);
void DefaultSettings(Session& s);

}  // namespace vorlane
