/*
 * Decides where the program reads shipped files and where it writes its own. A copy counts as
 * installed when the marker file lies in ../share/vorlane but not beside the program. A copy that
 * is not installed and may write its own folder keeps everything there. Otherwise its own files go
 * to the configuration folder, which is created, and documents start in the starting folder.
 */
#include "core/ProgramFolders.h"

#include <unistd.h>

#include <cstdlib>

#include "core/ProgramState.h"

namespace vorlane {

namespace fs = std::filesystem;

namespace {

// The file every complete copy ships; it tells a data folder from any other.
constexpr const char* kShippedMarker = "FRACTAL.HLP";

bool holdsShippedFiles(const fs::path& folder) {
  std::error_code ec;
  return fs::is_regular_file(folder / kShippedMarker, ec);
}

bool writable(const fs::path& folder) {
  return ::access(folder.c_str(), W_OK) == 0;
}

fs::path withSeparator(const fs::path& folder) {
  return folder.lexically_normal() / "";
}

}  // namespace

fs::path executableFolder(const char* argv0) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) exe = fs::absolute(argv0, ec);
  return exe.parent_path() / "";
}

ProgramFolders locateProgramFolders(const fs::path& executable, const fs::path& start,
                                    const fs::path& configHome) {
  const fs::path beside = withSeparator(executable);
  // For /usr/local/bin/ this normalises to /usr/local/share/vorlane/.
  const fs::path data = withSeparator(executable / ".." / "share" / "vorlane");
  const bool installed = !holdsShippedFiles(beside) && holdsShippedFiles(data);
  if (!installed && writable(beside)) return {beside, beside, beside};

  const fs::path shipped = installed ? data : beside;
  // Without a configuration folder the program folder stays beside the executable even when it
  // cannot be written.
  if (configHome.empty()) return {beside, shipped, withSeparator(start)};
  const fs::path own = withSeparator(configHome / "vorlane");
  std::error_code ec;
  fs::create_directories(own, ec);  // a failure shows when a file is written there
  return {own, shipped, withSeparator(start)};
}

fs::path configHomeFromEnvironment() {
  // Only absolute values count, so a relative XDG_CONFIG_HOME falls back to HOME.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg == '/') return xdg;
  if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/')
    return fs::path(home) / ".config";
  return {};
}

void setProgramFolders(ProgramState& state, const char* argv0) {
  std::error_code ec;
  const fs::path start = fs::current_path(ec);
  const ProgramFolders folders =
      locateProgramFolders(executableFolder(argv0), start, configHomeFromEnvironment());
  state.ProgramFolder = folders.program;
  state.shippedFolder = folders.shipped;
  state.documentFolder = folders.documents;
}

}  // namespace vorlane
