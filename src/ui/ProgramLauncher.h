#pragma once

#include <filesystem>

namespace vorlane::ui {

// Starts the program file itself, with no arguments and no shell between, so no character of
// its path can change what runs. False when it could not be started.
bool startDetachedProgram(const std::filesystem::path& program,
                          const std::filesystem::path& workingFolder);
// Opens a document with the desktop's viewer for its kind.
bool openWithDesktop(const std::filesystem::path& file);

}  // namespace vorlane::ui
