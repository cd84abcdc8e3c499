#pragma once

#include <filesystem>

namespace vorlane {

// The folder of the running program file, with a trailing separator.
inline std::filesystem::path programFolderOf(const char* argv0) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0, ec);
  return exe.parent_path() / "";
}

}  // namespace vorlane
