#include "colours/PaletteFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "core/BmpFile.h"
#include "core/ErrorReport.h"

namespace vorlane {

namespace {

constexpr std::size_t kBytesPerColour = 4;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

void reportFileError(Host& host, const std::filesystem::path& file, std::string_view reason) {
  generalErrorReport(host, file.string() + ": " + std::string(reason));
}

Colour colourFromBytes(const unsigned char* b) {
  return composeColour(b[0], b[1], b[2]);
}

}  // namespace

bool readPaletteFile(Host& host, const std::filesystem::path& file, std::span<Colour> entries) {
  errno = 0;
  FileHandle in(std::fopen(file.c_str(), "rb"));
  if (!in) {
    reportFileError(host, file, std::strerror(errno));
    return false;
  }
  for (Colour& entry : entries) {
    unsigned char bytes[kBytesPerColour];
    if (std::fread(bytes, 1, kBytesPerColour, in.get()) != kBytesPerColour) {
      const bool failed = std::ferror(in.get()) != 0;
      reportFileError(host, file, failed ? std::strerror(errno) : "Read beyond end of file");
      return false;
    }
    entry = colourFromBytes(bytes);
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
  return !file.empty() && std::filesystem::exists(file, ec);
}

}  // namespace vorlane
