/*
 * Moves palettes between files of fixed 4-byte colour records and the program's colour arrays.
 * Reading loads the whole file through readRegularFile with a size cap and decodes the records in
 * order. Writing builds the complete byte string first and hands it to writeWholeFile. Every
 * failure is shown through generalErrorReport as "name: reason" and answered with false. The 16
 * and 256-colour wrappers only adapt their containers to a span.
 */
#include "colours/PaletteFiles.h"

#include <string>

#include "core/AtomicFile.h"
#include "core/ErrorReport.h"
#include "core/RegularFile.h"

namespace vorlane {

namespace {

// Each record is red, green, blue, then one byte that is written as zero and ignored on reading.
constexpr std::size_t kBytesPerColour = 4;
// A palette is 64 or 1024 bytes; a file far larger is no palette and is not read.
constexpr std::size_t kLongestPaletteFile = 64 * 1024;

void reportFileError(Host& host, const std::filesystem::path& file, std::string_view reason) {
  generalErrorReport(host, fileErrorText(file, reason));
}

Colour colourFromBytes(const unsigned char* b) {
  return composeColour(b[0], b[1], b[2]);
}

}  // namespace

bool readPaletteFile(Host& host, const std::filesystem::path& file, std::span<Colour> entries) {
  // Regular files only: a FIFO or device named as a palette must not hang the program.
  const ReadResult read = readRegularFile(file, kLongestPaletteFile);
  if (!read.ok) {
    reportFileError(host, file, read.error);
    return false;
  }
  const auto* bytes = reinterpret_cast<const unsigned char*>(read.bytes.data());
  std::size_t left = read.bytes.size();
  for (Colour& entry : entries) {
    // A short file fails here after the entries that fit were filled: a 40-byte file read into 16
    // entries fills entries 0..9, then reports. Bytes past the last entry are ignored.
    if (left < kBytesPerColour) {
      reportFileError(host, file, "Read beyond end of file");
      return false;
    }
    entry = colourFromBytes(bytes);
    bytes += kBytesPerColour;
    left -= kBytesPerColour;
  }
  return true;
}

bool writePaletteFile(Host& host, const std::filesystem::path& file,
                      std::span<const Colour> entries) {
  std::string bytes;
  bytes.reserve(entries.size() * kBytesPerColour);
  for (Colour c : entries) {
    bytes.push_back(static_cast<char>(redOf(c)));
    bytes.push_back(static_cast<char>(greenOf(c)));
    bytes.push_back(static_cast<char>(blueOf(c)));
    bytes.push_back('\0');
  }
  const WriteResult written = writeWholeFile(file, bytes);
  if (!written.ok) reportFileError(host, file, written.error);
  return written.ok;
}

bool readPalette16(Host& host, const std::filesystem::path& file, Colours16& colours) {
  std::array<Colour, 16> entries{};
  // The current colours are loaded first so that, when the file ends early, the entries it did not
  // reach are copied back unchanged. The copy-back runs on failure too.
  for (int i = 0; i < 16; ++i) entries[static_cast<std::size_t>(i)] = colours.entry(i);
  const bool ok = readPaletteFile(host, file, entries);
  for (int i = 0; i < 16; ++i) colours.setEntry(i, entries[static_cast<std::size_t>(i)]);
  return ok;
}

bool writePalette16(Host& host, const std::filesystem::path& file, const Colours16& colours) {
  std::array<Colour, 16> entries{};
  for (int i = 0; i < 16; ++i) entries[static_cast<std::size_t>(i)] = colours.entry(i);
  return writePaletteFile(host, file, entries);
}

bool readPalette256(Host& host, const std::filesystem::path& file,
                    std::array<Colour, 256>& colours) {
  return readPaletteFile(host, file, colours);
}

bool writePalette256(Host& host, const std::filesystem::path& file,
                     const std::array<Colour, 256>& colours) {
  return writePaletteFile(host, file, colours);
}

bool paletteFileExists(const std::filesystem::path& file) {
  std::error_code ec;
  // The error_code overload turns a failed status query into false instead of an exception. An
  // empty path is refused first.
  return !file.empty() && std::filesystem::exists(file, ec);
}

}  // namespace vorlane
