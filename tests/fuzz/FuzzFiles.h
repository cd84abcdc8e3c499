#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace vorlane::fuzz {

namespace fs = std::filesystem;

// A folder of the run's own, removed when the run ends.
class RunFolder {
 public:
  explicit RunFolder(const std::string& name)
      : path_(fs::temp_directory_path() /
              ("vorlane-fuzz-" + name + "-" + std::to_string(getpid()))) {
    fs::create_directories(path_);
  }
  ~RunFolder() {
    std::error_code ec;
    fs::current_path(fs::temp_directory_path(), ec);
    fs::remove_all(path_, ec);
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The run's folder for the fuzzer `name`, made at the first call.
inline const fs::path& runFolder(const std::string& name) {
  static const RunFolder folder(name);
  return folder.path();
}

// Replaces `file` by the bytes.
inline void writeBytes(const fs::path& file, const std::uint8_t* data, std::size_t size) {
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace vorlane::fuzz
