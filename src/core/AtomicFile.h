#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vorlane {

struct WriteResult {
  bool ok = false;
  std::string error;  // the system's text for the failed operation, or why nothing was written
};

// Writes `bytes` to a new file beside `path` and renames it over `path`, so a failure never
// leaves a partly written file under that name: the old file stays as it was.
WriteResult writeWholeFile(const std::filesystem::path& path, std::string_view bytes);

// The system's text of an errno value, e.g. "No space left on device".
std::string systemErrorText(int error);

}  // namespace vorlane
