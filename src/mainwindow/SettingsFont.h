#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/Canvas.h"

namespace vorlane {

// The settings record keeps no font, so the annotation font is kept beside it in a small text
// file: name, size, bold, italic, underline, strike-out, one per line (flags 0 or 1).
inline constexpr const char* kFontFileName = "FRACTALS.FNT";

std::string encodeFontFile(const Font& font);
// The font of a font file's text; none when any line is missing or not a sound value.
std::optional<Font> decodeFontFile(const std::string& text);

// Reads the font file in `folder`; none when it is absent, too large or not valid.
std::optional<Font> readFontFile(const std::filesystem::path& folder);

}  // namespace vorlane
