#pragma once

#include <filesystem>
#include <string>

#include "core/AtomicFile.h"
#include "core/Canvas.h"

namespace vorlane {

// The vista font file (".vft") that an Annotation block of the vista list names: the font the
// annotation was written in, as text lines with CR LF ends (read with CR LF or LF):
//
//   Vista Font
//   Name: DejaVu Sans         family name, as fontconfig knows it, 1..255 characters
//   Size: 12                  points, 1..1000
//   Bold: 0                   0 or 1, likewise the three lines below
//   Italic: 0
//   Underline: 0
//   StrikeOut: 0
//   Color: 0                  font colour, decimal 0x00BBGGRR, 0..16777215
//
// The labels and the order are fixed; nothing else may follow but empty lines.
inline constexpr const char* kVistaFontExtension = ".vft";

std::string encodeVistaFont(const Font& font);

struct VistaFontRead {
  bool ok = false;
  Font font;
  std::string error;  // why the text is not a vista font, e.g. "line 3: Size: 0"
};
VistaFontRead decodeVistaFont(std::string_view text);

WriteResult writeVistaFontFile(const std::filesystem::path& file, const Font& font);
// The font of the file; a file that cannot be read, or whose text is not a vista font, gives
// the reason prefixed with the file's name.
VistaFontRead readVistaFontFile(const std::filesystem::path& file);

}  // namespace vorlane
