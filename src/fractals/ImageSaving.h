#pragma once

namespace vorlane {

struct Session;

// Writes the picture to ImageFileName as a 24-bit BMP and its record beside it (".TMP" after
// a stop by key, else ".RCD"), then what WriteFractalRecord does after writing. All or
// nothing: both files are written before either replaces an old one, and the other record of
// that name (which would describe the replaced picture) is removed. A file that cannot be
// written is reported by name; false then.
bool SaveImage(Session& s);

}  // namespace vorlane
