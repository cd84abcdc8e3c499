#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "core/Session.h"

namespace vorlane {

// What only the desktop program can do for a command: open the help viewer's search, start
// another program, open a document with the desktop's viewer. The desktop program fills it in
// when it starts; on the command line it stays empty, and a test fills in its own.
struct DesktopLink {
  std::function<void(std::string_view keyword)> searchHelp;
  // Starts a program file with no arguments and no shell; false when it could not start.
  std::function<bool(const std::filesystem::path& program,
                     const std::filesystem::path& workingFolder)>
      startProgram;
  std::function<bool(const std::filesystem::path& file)> openDocument;
};

inline DesktopLink& desktopLink(Session& s) {
  return s.part<DesktopLink>();
}

}  // namespace vorlane
