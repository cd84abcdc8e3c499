#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

namespace vorlane {

inline std::string upperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// ".BMP" for "picture.bmp"; empty when the name has none.
inline std::string upperExtension(const std::filesystem::path& file) {
  return upperCase(file.extension().string());
}

// The name without its folder.
inline std::string fileNameOnly(const std::string& file) {
  return std::filesystem::path(file).filename().string();
}

// "F_MANSET000.BMP" with ".RCD": "F_MANSET000.RCD" (the folder stays).
inline std::string withExtension(const std::string& file, const std::string& extension) {
  return std::filesystem::path(file).replace_extension(extension).string();
}

}  // namespace vorlane
