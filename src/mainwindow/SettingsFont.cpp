/*
 * Turns the annotation font into six CRLF-ended lines and parses such text back, refusing anything
 * that does not match exactly. readFontFile reads the file with a size cap and passes the bytes to
 * decodeFontFile. encodeFontFile writes the form that the decoder accepts.
 */
#include "mainwindow/SettingsFont.h"

#include <algorithm>
#include <vector>

#include "core/NumberText.h"
#include "core/RegularFile.h"

namespace vorlane {

namespace {

constexpr std::size_t kMaxFontFileBytes = 4096;
constexpr std::size_t kMaxFontNameLength = 255;
constexpr int kMaxFontSize = 1000;

// Splits on LF and drops one trailing CR from each line; a final newline adds no empty line.
// Example: "Arial\r\n12\r\n" gives {"Arial", "12"}, while a blank line in the middle stays as an
// empty string.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// Only the exact texts "0" and "1" count; "true" or " 1" are refused.
std::optional<bool> flag(const std::string& line) {
  if (line == "0") return false;
  if (line == "1") return true;
  return std::nullopt;
}

// A name must be 1 to 255 characters with no control character below 0x20.
bool soundName(const std::string& name) {
  return !name.empty() && name.size() <= kMaxFontNameLength &&
         std::none_of(name.begin(), name.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

}  // namespace

std::string encodeFontFile(const Font& font) {
  auto bit = [](bool b) { return std::string(b ? "1" : "0"); };
  return font.name + "\r\n" + std::to_string(font.size) + "\r\n" + bit(font.bold) + "\r\n" +
         bit(font.italic) + "\r\n" + bit(font.underline) + "\r\n" + bit(font.strikeOut) + "\r\n";
}

std::optional<Font> decodeFontFile(const std::string& text) {
  const std::vector<std::string> lines = splitLines(text);
  // Text with an extra blank line at the end splits into 7 lines and is refused.
  if (lines.size() != 6 || !soundName(lines[0])) return std::nullopt;
  const auto size = textToInt(lines[1]);
  // The size must be from 1 to 1000.
  if (!size.ok() || size.value < 1 || size.value > kMaxFontSize) return std::nullopt;
  const auto bold = flag(lines[2]), italic = flag(lines[3]);
  const auto underline = flag(lines[4]), strikeOut = flag(lines[5]);
  if (!bold || !italic || !underline || !strikeOut) return std::nullopt;
  Font font;
  font.name = lines[0];
  font.size = static_cast<int>(size.value);
  font.bold = *bold;
  font.italic = *italic;
  font.underline = *underline;
  font.strikeOut = *strikeOut;
  return font;
}

std::optional<Font> readFontFile(const std::filesystem::path& folder) {
  // A file larger than 4096 bytes or unreadable gives no font.
  const ReadResult read = readRegularFile(folder / kFontFileName, kMaxFontFileBytes);
  if (!read.ok) return std::nullopt;
  return decodeFontFile(read.bytes);
}

}  // namespace vorlane
