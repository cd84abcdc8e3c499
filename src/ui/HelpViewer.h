#pragma once

#include <filesystem>

namespace vorlane::ui {

// Shows the help file FRACTAL.HLP of the program folder at a topic number (0: contents).
// The file is HTML whose topics are anchors named "topic<number>".
void showHelpTopic(const std::filesystem::path& programFolder, int topic);

}  // namespace vorlane::ui
