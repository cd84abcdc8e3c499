#pragma once

#include <array>
#include <filesystem>
#include <span>

#include "core/Colour.h"
#include "core/ProgramState.h"

namespace vorlane {

class Host;

// Palette files hold bare 32-bit little-endian colours 0x00BBGGRR, entry 0 first: a .1CP file
// 16 of them (64 bytes), a .2CP file 256 (1024 bytes).
inline constexpr const char* kMissingColourFile = "Color File does not exist";
inline constexpr const char* kOpenErrorCaption = "Open Error";

// Reads entries.size() colours into `entries`. When the file cannot be opened, is not a
// regular file (a FIFO, device or folder is refused at once) or ends early, reports it through
// the general error report and returns false; the entries read before the failure keep their
// new values.
bool readPaletteFile(Host& host, const std::filesystem::path& file, std::span<Colour> entries);
// Creates or overwrites the file with the colours; false after a general error report.
bool writePaletteFile(Host& host, const std::filesystem::path& file,
                      std::span<const Colour> entries);

bool readPalette16(Host& host, const std::filesystem::path& file, Colours16& colours);
bool writePalette16(Host& host, const std::filesystem::path& file, const Colours16& colours);
bool readPalette256(Host& host, const std::filesystem::path& file,
                    std::array<Colour, 256>& colours);
bool writePalette256(Host& host, const std::filesystem::path& file,
                     const std::array<Colour, 256>& colours);

// True when a file (or anything else) exists under that name.
bool paletteFileExists(const std::filesystem::path& file);

}  // namespace vorlane
