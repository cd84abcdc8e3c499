/*
 * Converts a Font to and from the vista font text, and reads or writes that text as a file.
 * decodeVistaFont splits the text into lines, checks the header and hands the rest to a
 * LineReader. The reader walks the labelled lines in their fixed order and keeps only the first
 * fault, so every read after a fault returns empty or zero and leaves the message alone.
 * readVistaFontFile caps the read at kMaxFileBytes before decoding, and both file functions prefix
 * any error with the file's name.
 */
#include "drawing/VistaFontFile.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <vector>

#include "core/NumberText.h"

namespace vorlane {

namespace {

constexpr std::string_view kHeader = "Vista Font";
constexpr std::size_t kMaxFileBytes = 4096;
constexpr std::size_t kMaxNameLength = 255;
constexpr int kMaxSize = 1000;
// Both the mask the encoder applies and the upper bound the decoder accepts (16777215), so an
// encoded colour always decodes.
constexpr long long kMaxColour = 0xFFFFFF;

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

bool soundName(const std::string& name) {
  return !name.empty() && name.size() <= kMaxNameLength &&
         std::none_of(name.begin(), name.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// Reads the labelled lines one after the other; the first fault is kept.
class LineReader {
 public:
  explicit LineReader(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  // The value after "Label: " on the next line.
  std::string value(std::string_view label) {
    if (!error_.empty()) return {};
    if (next_ >= lines_.size()) {
      // next_ has not advanced here, so next_ + 1 is the one-based number of the absent line.
      error_ = "line " + std::to_string(next_ + 1) + ": " + std::string(label) + " is missing";
      return {};
    }
    const std::string& line = lines_[next_++];
    const std::string prefix = std::string(label) + ": ";
    if (line.rfind(prefix, 0) != 0) return fail("not \"" + prefix + "...\"");
    return line.substr(prefix.size());
  }

  long long number(std::string_view label, long long min, long long max) {
    const std::string text = value(label);
    if (!error_.empty()) return 0;
    const auto n = textToInt(text);
    // The value is returned even when it is out of range; callers go by error(), not by it.
    if (!n.ok() || n.value < min || n.value > max) fail(std::string(label) + ": " + text);
    return n.value;
  }

  bool flag(std::string_view label) { return number(label, 0, 1) == 1; }

  std::string fail(const std::string& why) {
    if (error_.empty()) error_ = "line " + std::to_string(next_) + ": " + why;
    return {};
  }
  bool atEnd() const { return next_ == lines_.size(); }
  std::size_t nextLineNumber() const { return next_ + 1; }
  const std::string& error() const { return error_; }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 1;  // line 0 is the header
  std::string error_;
};

}  // namespace

std::string encodeVistaFont(const Font& font) {
  auto line = [](std::string_view label, const std::string& value) {
    return std::string(label) + ": " + value + "\r\n";
  };
  auto bit = [](bool b) { return std::string(b ? "1" : "0"); };
  return std::string(kHeader) + "\r\n" + line("Name", font.name) +
         line("Size", std::to_string(font.size)) + line("Bold", bit(font.bold)) +
         line("Italic", bit(font.italic)) + line("Underline", bit(font.underline)) +
         line("StrikeOut", bit(font.strikeOut)) +
         line("Color", std::to_string(font.colour & kMaxColour));
}

VistaFontRead decodeVistaFont(std::string_view text) {
  std::vector<std::string> lines = splitLines(text);
  if (lines.empty() || lines[0] != kHeader) return {false, {}, "not a vista font file"};
  LineReader in(std::move(lines));
  Font font;
  font.name = in.value("Name");
  // Checked only when the Name line was read, so a missing line keeps its own message.
  if (in.error().empty() && !soundName(font.name)) in.fail("Name: not a font name");
  font.size = static_cast<int>(in.number("Size", 1, kMaxSize));
  font.bold = in.flag("Bold");
  font.italic = in.flag("Italic");
  font.underline = in.flag("Underline");
  font.strikeOut = in.flag("StrikeOut");
  font.colour = static_cast<Colour>(in.number("Color", 0, kMaxColour));
  if (!in.error().empty()) return {false, {}, in.error()};
  // splitLines removed the trailing empty lines, so any line left here holds text.
  if (!in.atEnd())
    return {false,
            {},
            "line " + std::to_string(in.nextLineNumber()) + ": more lines than a vista font has"};
  return {true, font, {}};
}

WriteResult writeVistaFontFile(const std::filesystem::path& file, const Font& font) {
  WriteResult r = writeWholeFile(file, encodeVistaFont(font));
  if (!r.ok) r.error = file.string() + ": " + r.error;
  return r;
}

VistaFontRead readVistaFontFile(const std::filesystem::path& file) {
  const auto failed = [&](const std::string& why) {
    return VistaFontRead{false, {}, file.string() + ": " + why};
  };
  // Regular files only: a FIFO or device named in a vista list would block the run.
  std::error_code ec;
  // A status failure, such as a missing file, leaves exists false and falls through to the open,
  // which reports the cause.
  const std::filesystem::file_status status = std::filesystem::status(file, ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    return failed("not a regular file");
  // Cleared so that an errno left by an earlier call is not reported as the open's cause.
  errno = 0;
  std::ifstream in(file, std::ios::binary);
  if (!in) return failed(errno != 0 ? systemErrorText(errno) : "cannot be opened");
  std::string text(kMaxFileBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  const auto got = static_cast<std::size_t>(in.gcount());
  // A 4096-byte file gives got 4096 and passes; one more byte fills the buffer to 4097 and is
  // rejected.
  if (got > kMaxFileBytes) return failed("too large for a vista font file");
  text.resize(got);
  VistaFontRead read = decodeVistaFont(text);
  if (!read.ok) return failed(read.error);
  return read;
}

}  // namespace vorlane
