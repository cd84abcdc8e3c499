#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace vorlane {

struct ReadResult {
  bool ok = false;
  std::string bytes;
  std::string error;  // the system's text, "not a regular file" or "file too large"
};

// Reads a whole file of at most `maxBytes`. Only regular files are read: a FIFO, a device or
// a folder is refused at once, without waiting for a writer or reading endless data.
ReadResult readRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace vorlane
